// Both waits take messages through MsgWaitForMultipleObjectsEx, so that a message already in
// the queue when a wait begins ends it too (MWMO_INPUTAVAILABLE), not only one that comes later.
#include "win32/waiting.h"

#include "win32/main_window.h"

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

MessageWaiting::MessageWaiting(MainWindow& window, bool keys)
    : window_(window), raw_input_(window.handle(), keys, true) {}

bool MessageWaiting::sleep_until(TickSchedule::TimePoint deadline) {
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
        if (!window_.dispatch_messages()) return false;
        window_.show_changes();
    }
}

bool MessageWaiting::take_events_came() { return window_.take_events_came(); }

Woke MessageWaiting::wait(std::span<SourceWaits> sources, std::chrono::milliseconds longest) {
    handles_.clear();
    std::vector<SourceWaits*> owners;
    for (SourceWaits& source : sources) {
        for (const WaitHandle handle : source.handles) {
            // The system waits on at most this many besides the message queue.
            if (handles_.size() == MAXIMUM_WAIT_OBJECTS - 1) break;
            handles_.push_back(reinterpret_cast<HANDLE>(handle));
            owners.push_back(&source);
        }
    }
    const auto count = static_cast<DWORD>(handles_.size());
    const DWORD woke = MsgWaitForMultipleObjectsEx(count, handles_.data(), static_cast<DWORD>(longest.count()),
                                                   QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woke == WAIT_TIMEOUT) return Woke::timeout;
    if (woke == WAIT_OBJECT_0 + count) return Woke::event;
    for (const DWORD first : {WAIT_OBJECT_0, WAIT_ABANDONED_0}) {
        if (woke >= first && woke < first + count) {
            owners[woke - first]->ready = true;
            return Woke::source;
        }
    }
    return Woke::failed;
}

std::optional<ScreenPoint> MessageWaiting::pointer() { return window_.platform().cursor_position(); }


}  // namespace vitrino::win32
