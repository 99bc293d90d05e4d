// The engine's door to Win32: pointer, key states, the yield that dispatches pending window
// messages, the window's frame and its region. One object serves the whole program.
#pragma once

#include <windows.h>

#include "app/platform.h"

namespace vitrino::win32 {

class Win32Platform final : public Platform {
public:
    // The main window whose frame and region the engine asks about; set once it exists.
    void attach(HWND main_window) { main_window_ = main_window; }
    // The help window, whose keyboard navigation IsDialogMessage does; nullptr when absent.
    void set_dialog(HWND dialog) { dialog_ = dialog; }

    // From here on yield dispatches nothing and reports false, so the tick in progress
    // stops and the polling loop unwinds.
    void end_program() { ending_ = true; }
    bool ending() const { return ending_; }

    ScreenPoint cursor_position() override;
    std::int16_t async_key_state(int virtual_key) override;
    bool caps_lock_on() override;
    bool yield() override;
    WindowFrame window_frame() override;
    void apply_region(std::span<const PixelRect> rects) override;

private:
    HWND main_window_ = nullptr;
    HWND dialog_ = nullptr;
    bool ending_ = false;
};

}  // namespace vitrino::win32
