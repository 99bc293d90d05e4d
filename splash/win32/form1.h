// Form1: the borderless splash window, centred on the screen. It owns Picture1, Label1 and
// Timer1 and applies what the animation clock reports on each tick.
#pragma once

#include "click_label.h"
#include "frame_store.h"
#include "picture_box.h"
#include "timeline.h"
#include "winapi/timer.h"
#include "winapi/window.h"

#include <windows.h>

namespace splash {

class Form1 {
public:
    explicit Form1(const FrameStore& frames) : frames_(frames) {}
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

    // Creates the window with its controls, shows it with the show command the program was
    // started with and starts Timer1.
    bool open(HINSTANCE instance, int show_command);

private:
    friend LRESULT CALLBACK winapi::window_proc<Form1>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void Timer1_tick();
    void Label1_click();

    const FrameStore& frames_;
    RECT place_{};
    PictureBox Picture1;
    ClickLabel Label1;
    winapi::Timer Timer1{1, 200};
    Timeline timeline_;
    // Declared last, so destroyed first: the window's last messages, and its children's,
    // still find every member. Picture1 and Label1 go with it.
    winapi::OwnedWindow window_;
};

}  // namespace splash
