// Controls are drawn in face order, later ones over earlier ones, as Windows stacks them; a
// changed control is redrawn together with every later control that overlaps it.
#include "x11/face_painter.h"

namespace vitrino::x11 {
namespace {

// Where the display's text starts inside its box, and the same room kept at its right end.
constexpr int display_inset = 4;

bool overlap(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

FacePainter::FacePainter(Display* display, Window window, int width, int height, int client_x, int client_y,
                         const Fonts& fonts, Palette& palette)
    : display_(display),
      window_(window),
      client_x_(client_x),
      client_y_(client_y),
      fonts_(fonts),
      display_fonts_(display),
      palette_(palette),
      buffer_(display, XCreatePixmap(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                     static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))))),
      gc_(display, XCreateGC(display, buffer_.get(), 0, nullptr)),
      text_(XftDrawCreate(display, buffer_.get(), DefaultVisual(display, DefaultScreen(display)),
                          DefaultColormap(display, DefaultScreen(display)))) {
    XSetForeground(display, gc_.get(), palette_.pixel(white));
    XFillRectangle(display, buffer_.get(), gc_.get(), 0, 0, static_cast<unsigned>(width),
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
    XSetForeground(display_, gc_.get(), palette_.pixel(control.back));
    XFillRectangle(display_, buffer_.get(), gc_.get(), box.x, box.y, box.width, box.height);
    if (const PixelRect& part = control.progress_part; part.right > part.left) {
        XSetForeground(display_, gc_.get(), palette_.pixel(highlight_green));
        XFillRectangle(display_, buffer_.get(), gc_.get(), part.left + client_x_, part.top + client_y_,
                       static_cast<unsigned>(part.right - part.left), static_cast<unsigned>(part.bottom - part.top));
    }
    switch (control.kind) {
        case ControlKind::picture: draw_minimise_picture(box); break;
        case ControlKind::text_box:
            // A one-pixel frame in the outlines' black; the text starts a few pixels in.
            XSetForeground(display_, gc_.get(), palette_.pixel(black));
            XDrawRectangle(display_, buffer_.get(), gc_.get(), box.x, box.y, box.width - 1u, box.height - 1u);
            draw_display_text(control, box);
            break;
        case ControlKind::label:
            draw_text(display_, text_.get(), fonts_.face_font(control.font), palette_[control.text_colour], box,
                      control.caption, caption_align(control), 2);
            break;
    }
}

// The whole number at the largest size that holds it, or its end when none does.
void FacePainter::draw_display_text(const Control& text_box, const XRectangle& box) {
    const DisplayFit fit = display_fonts_.fit(text_box.caption, box.width - 2 * display_inset);
    draw_text(display_, text_.get(), display_fonts_.at(fit.step), palette_[text_box.text_colour], box,
              std::string_view(text_box.caption).substr(fit.first), TextAlign::left, display_inset);
}

void FacePainter::draw_minimise_picture(const XRectangle& box) {
    for (int y = 0; y < minimise_picture_size; ++y) {
        for (int x = 0; x < minimise_picture_size; ++x) {
            XSetForeground(display_, gc_.get(), palette_.pixel(minimise_picture_pixel(x, y)));
            XDrawPoint(display_, buffer_.get(), gc_.get(), box.x + x, box.y + y);
        }
    }
}

}  // namespace vitrino::x11
