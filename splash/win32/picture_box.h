// Picture1: the child window that fills the splash and shows one frame at a time inside a
// 2-pixel border. It holds no pictures of its own; it shows a frame store's bitmap.
#pragma once

#include "winapi/window.h"

#include <windows.h>

namespace splash {

class PictureBox {
public:
    static constexpr int border = 2;

    PictureBox() = default;
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    // Creates the window at (x, y) with the given outer size; the inner area is the outer
    // size less the border on each side. The bitmap must outlive the window.
    bool create(HWND parent, int x, int y, int width, int height, HBITMAP first_frame);

    // Puts another frame on display, repainting only `changed`, the part of the inner area
    // where it differs from the frame it replaces.
    void show(HBITMAP frame, const RECT& changed);

    HWND hwnd() const { return hwnd_; }

private:
    friend LRESULT CALLBACK winapi::window_proc<PictureBox>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void paint(HWND window);
    void paint_border(HWND window);

    HWND hwnd_ = nullptr;  // a child: it goes with the splash window
    HBITMAP frame_ = nullptr;
};

}  // namespace splash
