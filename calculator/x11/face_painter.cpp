// Controls are drawn in face order, later ones over earlier ones, as Windows stacks them; a
// changed control is redrawn together with every later control that overlaps it.
#include "x11/face_painter.h"

namespace vitrino::x11 {
namespace {

// Where the display's text starts inside its box, and the same room kept at its right end,
// and where a label's caption starts, in the classic face's pixels.
constexpr int display_inset = 4, caption_inset = 2;

bool overlap(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

FacePainter::FacePainter(Display* display, Window window, const xlib::Surface& surface, PixelSize size,
                         ClientPoint client, const Fonts& fonts, xlib::Palette& palette, double scale)
    : display_(display),
      window_(window),
      client_x_(client.x),
      client_y_(client.y),
      scale_(scale),
      stroke_(stroke_thickness(scale)),
      fonts_(fonts),
      display_fonts_(display, scale),
      palette_(palette),
      buffer_(display, XCreatePixmap(display, window, static_cast<unsigned>(size.width),
                                     static_cast<unsigned>(size.height), static_cast<unsigned>(surface.depth()))),
      gc_(display, XCreateGC(display, buffer_.get(), 0, nullptr)),
      text_(XftDrawCreate(display, buffer_.get(), surface.visual(), surface.colormap())) {
    // What no control covers lies outside the window's shape, or, where the shape takes in
    // the keys' cells for the pointer, must let the desktop show through.
    if (surface.has_alpha()) {
        XSetForeground(display, gc_.get(), 0);
        XFillRectangle(display, buffer_.get(), gc_.get(), 0, 0, static_cast<unsigned>(size.width),
                       static_cast<unsigned>(size.height));
    } else {
        fill(white, 0, 0, size.width, size.height);
    }
}

void FacePainter::fill(Colour colour, int x, int y, int width, int height) {
    XSetForeground(display_, gc_.get(), palette_.pixel(colour));
    XFillRectangle(display_, buffer_.get(), gc_.get(), x, y, static_cast<unsigned>(width),
                   static_cast<unsigned>(height));
}

XRectangle FacePainter::box_of(const Control& control) const {
    const PixelRect r = control.pixels();
    return {static_cast<short>(r.left + client_x_), static_cast<short>(r.top + client_y_),
            static_cast<unsigned short>(r.right - r.left), static_cast<unsigned short>(r.bottom - r.top)};
}

void FacePainter::paint_all(const Face& face) {
    for (const Control& control : face.controls()) {
        if (control.visible) draw(control);
    }
}

void FacePainter::paint_changes(const Face& face, std::span<const std::size_t> changed) {
    if (changed.empty()) return;
    const auto& controls = face.controls();
    std::size_t below = 0;  // changed[0, below) lie below the control at hand
    for (std::size_t i = changed.front(); i < controls.size(); ++i) {
        const Control& control = controls[i];
        if (below < changed.size() && changed[below] == i) {
            ++below;
            draw(control);
            continue;
        }
        if (!control.visible) continue;
        const XRectangle box = box_of(control);
        for (std::size_t k = 0; k < below; ++k) {
            if (overlap(box_of(controls[changed[k]]), box)) {
                draw(control);
                break;
            }
        }
    }
    for (const std::size_t i : changed) {
        const XRectangle box = box_of(controls[i]);
        show(box.x, box.y, box.width, box.height);
    }
}

void FacePainter::show(int x, int y, int width, int height) {
    XCopyArea(display_, buffer_.get(), window_, gc_.get(), x, y, static_cast<unsigned>(width),
              static_cast<unsigned>(height), x, y);
}

void FacePainter::draw(const Control& control) {
    const XRectangle box = box_of(control);
    fill(control.back, box.x, box.y, box.width, box.height);
    if (const PixelRect& part = control.progress_part; part.right > part.left) {
        fill(highlight_green, part.left + client_x_, part.top + client_y_, part.right - part.left,
             part.bottom - part.top);
    }
    for (const PixelRect& part : control.dash_parts) {
        fill(control.dash_colour, part.left + client_x_, part.top + client_y_, part.right - part.left,
             part.bottom - part.top);
    }
    switch (control.kind) {
        case ControlKind::picture: draw_minimise_picture(box, control.back); break;
        case ControlKind::text_box: {
            // A frame as thick as the strokes, in black; the text starts a few pixels in.
            const int t = stroke_;
            fill(black, box.x, box.y, box.width, t);
            fill(black, box.x, box.y + box.height - t, box.width, t);
            fill(black, box.x, box.y, t, box.height);
            fill(black, box.x + box.width - t, box.y, t, box.height);
            draw_display_text(control, box);
            break;
        }
        case ControlKind::label:
            xlib::draw_text(display_, text_.get(), fonts_.face_font(control.font), palette_[control.text_colour], box,
                            control.caption, text_align(caption_align(control)), scaled(caption_inset, scale_));
            break;
    }
}

// The whole number at the largest size that holds it, or its end when none does.
void FacePainter::draw_display_text(const Control& text_box, const XRectangle& box) {
    const int inset = scaled(display_inset, scale_);
    const DisplayFit fit = display_fonts_.fit(text_box.caption, box.width - 2 * inset);
    xlib::draw_text(display_, text_.get(), display_fonts_.at(fit.step), palette_[text_box.text_colour], box,
                    std::string_view(text_box.caption).substr(fit.first), xlib::TextAlign::left, inset);
}

void FacePainter::draw_minimise_picture(const XRectangle& box, Colour back) {
    const int size = minimise_picture_size_at(scale_);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Its background is the item's back colour, green while a dwell counts on it.
            const Colour pixel = minimise_picture_pixel(x, y, scale_);
            XSetForeground(display_, gc_.get(), palette_.pixel(pixel == title_blue ? back : pixel));
            XDrawPoint(display_, buffer_.get(), gc_.get(), box.x + x, box.y + y);
        }
    }
}

}  // namespace vitrino::x11
