// Both waits take messages through MsgWaitForMultipleObjectsEx, so that a message already in
// the queue when a wait begins ends it too (MWMO_INPUTAVAILABLE), not only one that comes later.
#include "win32/waiting.h"

namespace vitrino::win32 {
namespace {

// The generic desktop page's mouse and keyboard.
constexpr USHORT usage_page = 0x01, mouse_usage = 0x02, keyboard_usage = 0x06;

// While the pointer moves the mouse's raw input comes hundreds of times a second: between
// ticks it waits in the queue for the next pass, as the pointer is polled anyway.
constexpr DWORD messages_but_raw_input = QS_ALLINPUT & ~QS_RAWINPUT;

bool register_device(USHORT usage, HWND target, DWORD flags) {
    const RAWINPUTDEVICE device{usage_page, usage, flags, target};
    return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

}  // namespace

// RIDEV_INPUTSINK: the input comes whatever window is in the foreground, as the calculator
// rarely is.
RawInputSelection::RawInputSelection(HWND window, bool keys, bool motion)
    : keys_(keys && register_device(keyboard_usage, window, RIDEV_INPUTSINK)),
      motion_(motion && register_device(mouse_usage, window, RIDEV_INPUTSINK)) {}

RawInputSelection::~RawInputSelection() {
    if (keys_) register_device(keyboard_usage, nullptr, RIDEV_REMOVE);
    if (motion_) register_device(mouse_usage, nullptr, RIDEV_REMOVE);
}

bool is_raw_motion(const MSG& message) {
    if (message.message != WM_INPUT) return false;
    RAWINPUTHEADER header{};
    UINT size = sizeof header;
    const UINT read = GetRawInputData(reinterpret_cast<HRAWINPUT>(message.lParam), RID_HEADER, &header, &size,
                                      sizeof(RAWINPUTHEADER));
    return read != static_cast<UINT>(-1) && header.dwType == RIM_TYPEMOUSE;
}

bool Waiting::sleep_until(TickSchedule::TimePoint deadline) {
    const auto delay = deadline - TickSchedule::Clock::now();
    if (delay <= delay.zero()) return true;  // the pass handles the messages waiting now
    if (!timer_.signal_after(delay)) {
        Sleep(static_cast<DWORD>(std::chrono::ceil<std::chrono::milliseconds>(delay).count()));
        return true;
    }
    const HANDLE timer = timer_.get();
    for (;;) {
        const DWORD woke =
            MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, messages_but_raw_input, MWMO_INPUTAVAILABLE);
        // The timer, or a wait that failed: a tick rather than a spin.
        if (woke != WAIT_OBJECT_0 + 1) return true;
        if (!handle_messages_()) return false;
    }
}

bool Waiting::wait_for_message(std::chrono::milliseconds longest) {
    const DWORD woke =
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(longest.count()), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return woke != WAIT_FAILED;
}

}  // namespace vitrino::win32
