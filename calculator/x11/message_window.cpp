// The window draws the message as the engine lays it out and forwards what happens to it: its
// events as they come, and at each polling tick the pointer on the screen, from which the
// engine counts the dwell on "OK".
#include "x11/message_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <string>

#include "base/loop_body.h"
#include "base/tick_schedule.h"
#include "loop/run_loop.h"
#include "message/message_dialog.h"
#include "x11/atoms.h"
#include "x11/face_fonts.h"
#include "x11/waiting.h"
#include "x11/window_class.h"
#include "xlib/palette.h"
#include "xlib/push_button.h"
#include "xlib/wm_hints.h"
#include "xlib/x_errors.h"
#include "xlib/x_owners.h"
#include "xlib/x_queries.h"

namespace vitrino::x11 {
namespace {

// The keys that dismiss the message, as a push button with the focus takes them.
constexpr MessageKeyOf<KeySym> message_keys[] = {
    {XK_Return, MessageKey::enter},
    {XK_KP_Enter, MessageKey::enter},
    {XK_space, MessageKey::space},
    {XK_Escape, MessageKey::escape},
};

XRectangle x_rectangle(const PixelRect& r) {
    return {static_cast<short>(r.left), static_cast<short>(r.top), static_cast<unsigned short>(r.right - r.left),
            static_cast<unsigned short>(r.bottom - r.top)};
}

class MessageWindow final : public LoopBody {
public:
    MessageWindow(Display* display, std::string_view text)
        : display_(display),
          atoms_(Atoms::intern(display)),
          palette_(display, DefaultVisual(display, DefaultScreen(display)),
                   DefaultColormap(display, DefaultScreen(display))),
          font_(open_font(display, FontRole::dialog)),
          dialog_(text, {[this](std::string_view line) { return xlib::text_width(display_, font_.get(), line); },
                         font_ ? font_.get()->height : 13}) {
        create();
    }

    bool pass() override {
        while (!dialog_.dismissed() && XPending(display_) > 0) {
            XEvent event{};
            XNextEvent(display_, &event);
            handle(event);
        }
        if (dialog_.dismissed()) return false;
        const xlib::Point pointer = xlib::root_pointer(display_, DefaultRootWindow(display_));
        dialog_.tick(ScreenPoint{pointer.x, pointer.y}, client_origin());
        if (dialog_.lit() != painted_lit_) paint_button();
        XFlush(display_);
        return !dialog_.dismissed();
    }

    bool idle() const override { return dialog_.idle(); }

private:
    void create() {
        const int screen = DefaultScreen(display_);
        const PixelSize size = dialog_.size();
        XSetWindowAttributes attributes{};
        attributes.background_pixel = palette_.pixel(xlib::dialog_face);
        // The pointer's coming and going over the window are events too, so that a loop that
        // waits while the message is idle wakes for a pointer that comes to rest on "OK".
        attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask |
                                StructureNotifyMask | EnterWindowMask | PointerMotionMask;
        const int x = (DisplayWidth(display_, screen) - size.width) / 2;
        const int y = (DisplayHeight(display_, screen) - size.height) / 2;
        window_ = xlib::OwnedWindow(
            display_, XCreateWindow(display_, RootWindow(display_, screen), x, y, static_cast<unsigned>(size.width),
                                    static_cast<unsigned>(size.height), 0, DefaultDepth(display_, screen), InputOutput,
                                    DefaultVisual(display_, screen), CWBackPixel | CWEventMask, &attributes));
        const Window w = window_.get();
        text_.reset(XftDrawCreate(display_, w, DefaultVisual(display_, screen), DefaultColormap(display_, screen)));
        gc_ = xlib::OwnedGc(display_, XCreateGC(display_, w, 0, nullptr));

        xlib::set_window_hints(display_, atoms_, w,
                               {.kind = xlib::WindowKind::alert,
                                .title = MessageDialog::title,
                                .instance = window_class.instance,
                                .class_name = window_class.class_name,
                                .position = xlib::Point{x, y},
                                .fixed_size = xlib::Size{size.width, size.height}});
        XMapRaised(display_, w);
    }

    // Where the client area lies on the screen, while the window is shown.
    std::optional<ScreenPoint> client_origin() const {
        const auto origin = xlib::origin_on_root(display_, window_.get());
        if (!origin || !xlib::viewable(display_, window_.get())) return std::nullopt;
        return ScreenPoint{origin->x, origin->y};
    }

    void handle(const XEvent& event) {
        switch (event.type) {
            case Expose:
                if (event.xexpose.count == 0) paint();
                break;
            case ButtonPress:
                if (event.xbutton.button == Button1) dialog_.button_down({event.xbutton.x, event.xbutton.y});
                break;
            case ButtonRelease:
                if (event.xbutton.button == Button1) dialog_.button_up({event.xbutton.x, event.xbutton.y});
                break;
            case KeyPress: {
                XKeyEvent key = event.xkey;
                dialog_.key_pressed(message_key(message_keys, XLookupKeysym(&key, 0)));
                break;
            }
            case ClientMessage:
                if (event.xclient.message_type == atoms_.wm_protocols &&
                    static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window) {
                    dialog_.close_requested();
                }
                break;
            case DestroyNotify:
                window_.forget();
                dialog_.close_requested();
                break;
        }
    }

    void paint() {
        XftFont* font = font_.get();
        if (!font) return;
        for (std::size_t i = 0; i < dialog_.lines().size(); ++i) {
            xlib::draw_text(display_, text_.get(), font, palette_[black], x_rectangle(dialog_.line_box(i)),
                            dialog_.lines()[i], xlib::TextAlign::left);
        }
        paint_button();
    }

    void paint_button() {
        painted_lit_ = dialog_.lit();
        xlib::draw_push_button(display_, window_.get(), gc_.get(), text_.get(), font_.get(), palette_,
                               x_rectangle(dialog_.ok_button()), MessageDialog::ok_caption,
                               painted_lit_ ? highlight_green : xlib::dialog_face);
    }

    Display* display_;
    Atoms atoms_;
    xlib::Palette palette_;
    xlib::OwnedFont font_;
    MessageDialog dialog_;
    xlib::OwnedWindow window_;
    xlib::OwnedXftDraw text_;  // goes before the window it draws on
    xlib::OwnedGc gc_;
    bool painted_lit_ = false;
};

// The message window follows the pointer through its own events, not raw motion: the run
// loop ticks on until it is dismissed.
class MessageTicks final : public TickingWaiting {
public:
    bool sleep_until(TickSchedule::TimePoint deadline) override {
        x11::sleep_until(deadline);
        return true;
    }
};

}  // namespace

void show_message(std::string_view text) {
    xlib::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return;
    xlib::report_x_errors(display.get());
    MessageWindow window(display.get(), did_not_start_message(text));
    MessageTicks ticks;
    run_loop(window, ticks);
}

}  // namespace vitrino::x11
