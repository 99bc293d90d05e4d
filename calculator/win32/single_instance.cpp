// The named mutex that marks the running calculator, and bringing that one forward.
#include "win32/single_instance.h"

#include <utility>

#include "win32/main_window.h"

namespace vitrino::win32 {
namespace {

// "Local\": one calculator per logged-on session, not one for the whole machine.
constexpr wchar_t mutex_name[] = L"Local\\Vitrino.Calculator";

// The running calculator brings itself forward, without taking the focus from the window the
// user is typing into. A calculator still opening has no window yet and shows itself.
void bring_forward_running_calculator() {
    HWND window = FindWindowW(main_window_class, L"All_vitrino");
    if (window) PostMessageW(window, come_forward_message, 0, 0);
}

}  // namespace

std::optional<InstanceClaim> InstanceClaim::claim() {
    winapi::KernelHandle mutex(CreateMutexW(nullptr, FALSE, mutex_name));
    const bool running = GetLastError() == ERROR_ALREADY_EXISTS;
    // No mutex at all (a name taken by another kind of object): better a second calculator
    // than none.
    if (!mutex || !running) return InstanceClaim(std::move(mutex));
    bring_forward_running_calculator();
    return std::nullopt;
}

}  // namespace vitrino::win32
