// The window is drawn straight onto the screen: it changes only when exposed, so a back
// buffer would buy nothing.
#include "x11/help_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <string>
#include <utility>
#include <vector>

#include "xlib/push_button.h"
#include "xlib/wm_hints.h"
#include "xlib/wm_requests.h"
#include "xlib/word_wrap.h"

namespace vitrino::x11 {
namespace {

constexpr std::string_view caption = help_caption;

XRectangle box_at(const HelpControl& control, double scale) {
    const PixelRect r = control.pixels(scale);
    return {static_cast<short>(r.left), static_cast<short>(r.top), static_cast<unsigned short>(r.right - r.left),
            static_cast<unsigned short>(r.bottom - r.top)};
}

std::vector<std::string> lines_of(Display* display, XftFont* font, std::string_view text, int line_width) {
    return wrap_words(text, line_width, [&](std::string_view line) { return text_width(display, font, line); });
}

// The labels do not grow, so the font shrinks until both texts fit in their boxes: the
// dialog font's 11 px where the font is as narrow as the Windows one; 10 px with the wider
// DejaVu Sans. At a scale, all of it scaled.
OwnedFont fitting_font(Display* display, double scale) {
    const int smallest = scaled(8, scale);
    for (int size = font_height(FontRole::dialog, scale);; --size) {
        OwnedFont font = open_font(display, FontRole::dialog, size);
        if (!font || size <= smallest) return font;
        bool fits = true;
        for (const HelpControl& label : help_controls) {
            if (label.kind != HelpControlKind::text_label) continue;
            const XRectangle box = box_at(label, scale);
            fits = fits &&
                   static_cast<int>(lines_of(display, font.get(), label.text, box.width).size()) * font.get()->height <=
                       box.height;
        }
        if (fits) return font;
    }
}

}  // namespace

HelpWindow::HelpWindow(Display* display, const Atoms& atoms, Palette& palette, double scale, Time opened_at)
    : display_(display), atoms_(atoms), palette_(palette), scale_(scale), font_(fitting_font(display, scale)) {
    const int screen = DefaultScreen(display);
    const PixelSize size = help_client_area(scale);
    XSetWindowAttributes attributes{};
    attributes.background_pixel = palette.pixel(dialog_face);
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask |
                            EnterWindowMask | LeaveWindowMask;
    window_ = OwnedWindow(
        display, XCreateWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(size.width),
                               static_cast<unsigned>(size.height), 0, DefaultDepth(display, screen), InputOutput,
                               DefaultVisual(display, screen), CWBackPixel | CWEventMask, &attributes));
    text_.reset(
        XftDrawCreate(display, window_.get(), DefaultVisual(display, screen), DefaultColormap(display, screen)));
    gc_ = OwnedGc(display, XCreateGC(display, window_.get(), 0, nullptr));

    set_window_hints(display, atoms, window_.get(),
                     {.role = WindowRole::help, .title = caption, .opened_at = opened_at});
    XMapRaised(display, window_.get());
}

XRectangle HelpWindow::box_of(const HelpControl& control) const { return box_at(control, scale_); }

void HelpWindow::light_close(bool on) {
    close_lit_ = on;
    paint_button();
}

void HelpWindow::bring_forward(Time time) {
    XMapRaised(display_, window_.get());
    ask_to_activate(display_, atoms_, window_.get(), time);
}

HelpWindow::Outcome HelpWindow::handle(const XEvent& event) {
    switch (event.type) {
        case Expose:
            if (event.xexpose.count == 0) paint();
            break;
        case ButtonPress:
            button_held_ = event.xbutton.button == Button1 &&
                           help_close_button().pixels(scale_).contains(event.xbutton.x, event.xbutton.y);
            break;
        case ButtonRelease:
            if (event.xbutton.button != Button1) break;
            if (std::exchange(button_held_, false) &&
                help_close_button().pixels(scale_).contains(event.xbutton.x, event.xbutton.y)) {
                return Outcome::close_button;
            }
            break;
        case KeyPress: {
            // "close" is the only control that takes the focus, so Enter and space press it.
            XKeyEvent key = event.xkey;
            const KeySym keysym = XLookupKeysym(&key, 0);
            if (keysym == XK_Return || keysym == XK_KP_Enter || keysym == XK_space) return Outcome::close_button;
            break;
        }
        case DestroyNotify: window_.forget(); return Outcome::gone;
        case ClientMessage:
            if (event.xclient.message_type == atoms_.wm_protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window) {
                return Outcome::close_box;
            }
            break;
    }
    return Outcome::nothing;
}

void HelpWindow::paint() {
    XftFont* font = font_.get();
    if (!font) return;
    const XftColor& ink = palette_[black];
    for (const HelpControl& label : help_controls) {
        if (label.kind != HelpControlKind::text_label) continue;
        const XRectangle box = box_of(label);
        int y = box.y;
        for (const std::string& line : lines_of(display_, font, label.text, box.width)) {
            if (y + font->height > box.y + box.height) break;
            const XRectangle line_box{box.x, static_cast<short>(y), box.width,
                                      static_cast<unsigned short>(font->height)};
            draw_text(display_, text_.get(), font, ink, line_box, line, TextAlign::left);
            y += font->height;
        }
    }
    paint_button();
}

void HelpWindow::paint_button() {
    draw_push_button(display_, window_.get(), gc_.get(), text_.get(), font_.get(), palette_,
                     box_of(help_close_button()), help_close_button().text, close_lit_);
}

}  // namespace vitrino::x11
