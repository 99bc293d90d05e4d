// The client area is drawn once into the back buffer and copied to the window on each expose;
// only the button is drawn again, when it is lit or put back.
#include "xlib/dialog_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <utility>

#include "xlib/wm_requests.h"

namespace xlib {
namespace {

// The window uses the screen's default visual and depth, which the back buffer and its GC match;
// with no hinted position it starts at 0,0.
Window create(Display* display, Palette& palette, const WindowHints& hints, Size client) {
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // The face colour, not none: the server clears an exposed area to it before the copy.
    attributes.background_pixel = palette.pixel(dialog_face);
    // StructureNotifyMask brings the DestroyNotify that handle() reports as gone.
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask |
                            EnterWindowMask | LeaveWindowMask;
    const Point at = hints.position.value_or(Point{});
    return XCreateWindow(display, RootWindow(display, screen), at.x, at.y, static_cast<unsigned>(client.width),
                         static_cast<unsigned>(client.height), 0, DefaultDepth(display, screen), InputOutput,
                         DefaultVisual(display, screen), CWBackPixel | CWEventMask, &attributes);
}

}  // namespace

DialogWindow::DialogWindow(Display* display, const Atoms& atoms, Palette& palette, const WindowHints& hints,
                           Size client, XftFont* font, DialogButton button, const Paint& paint)
    : display_(display),
      atoms_(atoms),
      palette_(palette),
      font_(font),
      button_(button),
      client_(client),
      window_(display, create(display, palette, hints, client)) {
    const int screen = DefaultScreen(display);
    // The window only names the screen here; the pixmap matches the window's size and depth so
    // that XCopyArea can copy between them.
    buffer_ = OwnedPixmap(display, XCreatePixmap(display, window_.get(), static_cast<unsigned>(client.width),
                                                 static_cast<unsigned>(client.height),
                                                 static_cast<unsigned>(DefaultDepth(display, screen))));
    gc_ = OwnedGc(display, XCreateGC(display, buffer_.get(), 0, nullptr));
    text_.reset(
        XftDrawCreate(display, buffer_.get(), DefaultVisual(display, screen), DefaultColormap(display, screen)));

    // The face goes down first, then the owner's paint, then the button, so the button stays on
    // top.
    XSetForeground(display, gc_.get(), palette.pixel(dialog_face));
    XFillRectangle(display, buffer_.get(), gc_.get(), 0, 0, static_cast<unsigned>(client.width),
                   static_cast<unsigned>(client.height));
    paint(DialogCanvas{buffer_.get(), gc_.get(), text_.get(), palette});
    paint_button();

    // The hints go on before the window is mapped, when the manager first reads them.
    set_window_hints(display, atoms, window_.get(), hints);
    XMapRaised(display, window_.get());
}

bool DialogWindow::on_button(int x, int y) const {
    const XRectangle& b = button_.box;
    // The box is half-open: one at x 10 with width 80 takes x 10 to 89, and 90 is outside.
    return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
}

void DialogWindow::light_button(bool on) {
    lit_ = on;
    paint_button();
    show(button_.box.x, button_.box.y, button_.box.width, button_.box.height);
}

void DialogWindow::bring_forward(Time time) {
    XMapRaised(display_, window_.get());
    ask_to_activate(display_, atoms_, window_.get(), time);
}

DialogWindow::Outcome DialogWindow::handle(const XEvent& event) {
    switch (event.type) {
        case Expose: show(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height); break;
        // A press anywhere other than the left button over the box clears held_, so it cannot arm
        // a later release.
        case ButtonPress: held_ = event.xbutton.button == Button1 && on_button(event.xbutton.x, event.xbutton.y); break;
        case ButtonRelease:
            // exchange disarms held_ on every left release, so pressing on the button, dragging
            // off and releasing gives nothing, and so does the reverse.
            if (event.xbutton.button == Button1 && std::exchange(held_, false) &&
                on_button(event.xbutton.x, event.xbutton.y)) {
                return Outcome::button;
            }
            break;
        case KeyPress: {
            // The event is copied because XLookupKeysym takes a non-const pointer; index 0 reads
            // the key's first keysym, whatever modifiers are down.
            XKeyEvent key = event.xkey;
            const KeySym keysym = XLookupKeysym(&key, 0);
            if (keysym == XK_Return || keysym == XK_KP_Enter || keysym == XK_space) return Outcome::button;
            if (keysym == XK_Escape) return Outcome::escape;
            break;
        }
        // The window is forgotten so that OwnedWindow does not destroy it a second time and show()
        // stops copying to it.
        case DestroyNotify: window_.forget(); return Outcome::gone;
        case ClientMessage:
            // This is the only protocol that set_window_hints registers; its atom arrives as a
            // long in the first data slot.
            if (event.xclient.message_type == atoms_.wm_protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window) {
                return Outcome::close_box;
            }
            break;
    }
    return Outcome::nothing;
}

void DialogWindow::paint_button() {
    // This draws into the buffer only, and the caller copies it out with show().
    draw_push_button(display_, buffer_.get(), gc_.get(), text_.get(), font_, palette_, button_.box, button_.caption,
                     lit_ ? button_.lit_face : dialog_face);
}

void DialogWindow::show(int x, int y, int width, int height) {
    // After DestroyNotify there is nothing to copy to; the buffer and the window share
    // coordinates, so the area is copied in place.
    if (!window_) return;
    XCopyArea(display_, buffer_.get(), window_.get(), gc_.get(), x, y, static_cast<unsigned>(width),
              static_cast<unsigned>(height), x, y);
}

}  // namespace xlib
