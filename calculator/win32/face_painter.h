// Draws the calculator's windowless labels and the minimise picture from the engine's control
// list into a back buffer, and marks for repainting only the controls whose look changed.
// It does not draw the display Text1, which is a real edit control that paints itself.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "face/face.h"
#include "win32/gdi.h"

namespace vitrino::win32 {

class FacePainter {
public:
    explicit FacePainter(const Face& face);

    // Paints the dirty part of the client area: face into the back buffer, then one BitBlt.
    void paint(HDC target, const RECT& dirty, const Face& face);
    // Invalidates the rectangle of every control whose colour or caption differs from what
    // was last handed to paint, and remembers the new look.
    void invalidate_changes(HWND window, const Face& face);

    HFONT font(FontRole role) const;

private:
    struct Look {
        Colour back, text_colour;
        std::string caption;
    };
    static Look look_of(const Control& control) { return {control.back, control.text_colour, control.caption}; }
    static bool painted_by_us(const Control& control) {
        return control.visible && control.kind != ControlKind::text_box;
    }
    void draw_control(HDC dc, const Control& control);

    std::vector<Look> painted_;  // indexed like the face's controls

    Font standard_font_, close_font_, display_font_;

    // Both memory DCs keep their bitmap selected for the program's life; the selections are
    // declared after the bitmaps so that they are undone before the bitmaps are deleted.
    MemoryDc buffer_dc_;
    Bitmap buffer_;
    SelectObjectScope buffer_selection_;
    MemoryDc picture_dc_;
    Bitmap picture_;
    SelectObjectScope picture_selection_;
};

}  // namespace vitrino::win32
