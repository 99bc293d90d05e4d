// Draws the calculator's windowless labels and the minimise picture from the engine's control
// list into a back buffer, and marks for repainting only the controls whose look changed.
// It does not draw the display, which is a real edit control that paints itself.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <span>

#include "face/face.h"
#include "winapi/gdi.h"

namespace vitrino::win32 {

// The classic toolkit's face for a font role, at its own pixel height or another.
winapi::Font make_face_font(FontRole role, int pixel_height);

class FacePainter {
public:
    // For a face drawn at a scale.
    explicit FacePainter(double scale = 1);

    // Paints the dirty part of the client area: face into the back buffer, then one BitBlt.
    void paint(HDC target, const RECT& dirty, const Face& face);
    // Invalidates the rectangles of these changed controls, those it paints.
    void invalidate(HWND window, const Face& face, std::span<const std::size_t> changed);

    // The font of a role that the face's controls use.
    HFONT font(FontRole role) const { return fonts_[face_font_index(role)].get(); }

private:
    static bool painted_by_us(const Control& control) {
        return control.visible && control.kind != ControlKind::text_box;
    }
    void draw_control(HDC dc, const Control& control);

    PixelSize client_;
    double scale_;
    int picture_size_;
    std::array<winapi::Font, face_font_count> fonts_;

    // Both memory DCs keep their bitmap selected for the program's life; the selections are
    // declared after the bitmaps so that they are undone before the bitmaps are deleted.
    winapi::MemoryDc buffer_dc_;
    winapi::Bitmap buffer_;
    winapi::Selection buffer_selection_;
    winapi::MemoryDc picture_dc_;
    winapi::Bitmap picture_;
    winapi::Selection picture_selection_;
};

}  // namespace vitrino::win32
