// Picture1: the child window that fills the splash and shows one frame at a time inside a
// 2-pixel border. It holds no pictures of its own; it shows a frame store's bitmap.
#pragma once

#include "window_proc.h"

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
    template <typename Owner>
    friend LRESULT CALLBACK window_proc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
    void paint();
    void paint_border();

    HWND hwnd_ = nullptr;
    HBITMAP frame_ = nullptr;
};

}  // namespace splash
