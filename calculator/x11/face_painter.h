// Draws the calculator's face into a back buffer the size of the main window and copies it to
// the window: all of it when the window is exposed, and after each pass only the controls
// that the engine lists as changed, so that lighting a key neither flickers nor redraws the rest.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <span>

#include "face/face.h"
#include "x11/display_fonts.h"
#include "x11/face_fonts.h"
#include "xlib/palette.h"
#include "xlib/surface.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

class FacePainter {
public:
    // `size`: the window's; `client`: where the face's client area lies in it. The face is
    // drawn at `scale`, as fonts are made for.
    FacePainter(Display* display, Window window, const xlib::Surface& surface, PixelSize size, ClientPoint client,
                const Fonts& fonts, xlib::Palette& palette, double scale);

    // Draws every control into the back buffer, as the face stands.
    void paint_all(const Face& face);
    // Redraws these changed controls, in the buffer and on the window.
    void paint_changes(const Face& face, std::span<const std::size_t> changed);
    // Copies a part of the buffer to the window (window coordinates).
    void show(int x, int y, int width, int height);

private:
    XRectangle box_of(const Control& control) const;
    void draw(const Control& control);
    void fill(Colour colour, int x, int y, int width, int height);
    void draw_minimise_picture(const XRectangle& box, Colour back);
    void draw_display_text(const Control& text_box, const XRectangle& box);

    Display* display_;
    Window window_;
    int client_x_, client_y_;
    double scale_;
    int stroke_;
    const Fonts& fonts_;
    DisplayFonts display_fonts_;
    xlib::Palette& palette_;
    xlib::OwnedPixmap buffer_;
    xlib::OwnedGc gc_;
    xlib::OwnedXftDraw text_;  // goes before the buffer it draws on
};

}  // namespace vitrino::x11
