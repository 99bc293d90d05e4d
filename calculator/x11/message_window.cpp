// The message window polls like the calculator, every polling pause: its dwell on "OK" is
// counted from the pointer on the screen, since a user who cannot click may also not keep
// the pointer still; it counts while the pointer stays on the button.
#include "x11/message_window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/all_vitrino.h"
#include "x11/atoms.h"
#include "x11/face_fonts.h"
#include "x11/window_class.h"
#include "xlib/palette.h"
#include "xlib/push_button.h"
#include "xlib/wm_hints.h"
#include "xlib/word_wrap.h"
#include "xlib/x_errors.h"
#include "xlib/x_owners.h"
#include "xlib/x_queries.h"

namespace vitrino::x11 {
namespace {

constexpr std::string_view title = "Vitrino";
constexpr std::string_view ok = "OK";
constexpr std::string_view did_not_start =
    "The calculator did not start. Correct the option or the settings file, and start it again.";
constexpr int width = 420, margin = 14, button_width = 88, button_height = 26;

class MessageWindow {
public:
    MessageWindow(Display* display, std::string_view text)
        : display_(display),
          atoms_(Atoms::intern(display)),
          palette_(display, DefaultVisual(display, DefaultScreen(display)),
                   DefaultColormap(display, DefaultScreen(display))),
          font_(open_font(display, FontRole::dialog)) {
        // Each line of the text is a paragraph of its own, wrapped to the window's width.
        const auto measure = [&](std::string_view line) { return xlib::text_width(display, font_.get(), line); };
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            for (std::string& line : xlib::wrap_words(text.substr(start, end - start), width - 2 * margin, measure)) {
                lines_.push_back(std::move(line));
            }
            start = end + 1;
            if (start <= text.size()) lines_.emplace_back();  // a blank line between paragraphs
        }
        const int line_height = font_ ? font_.get()->height : 13;
        const int height = margin + static_cast<int>(lines_.size()) * line_height + margin + button_height + margin;
        button_ = {static_cast<short>((width - button_width) / 2), static_cast<short>(height - margin - button_height),
                   button_width, button_height};
        create(height);
    }

    // Runs until the message is dismissed or the window is gone.
    void run() {
        while (!done_) {
            while (!done_ && XPending(display_) > 0) {
                XEvent event{};
                XNextEvent(display_, &event);
                handle(event);
            }
            if (done_) break;
            count_dwell();
            XFlush(display_);
            std::this_thread::sleep_for(polling_pause);
        }
    }

private:
    void create(int height) {
        const int screen = DefaultScreen(display_);
        XSetWindowAttributes attributes{};
        attributes.background_pixel = palette_.pixel(xlib::dialog_face);
        attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | StructureNotifyMask;
        const int x = (DisplayWidth(display_, screen) - width) / 2, y = (DisplayHeight(display_, screen) - height) / 2;
        window_ = xlib::OwnedWindow(
            display_, XCreateWindow(display_, RootWindow(display_, screen), x, y, width, static_cast<unsigned>(height),
                                    0, DefaultDepth(display_, screen), InputOutput, DefaultVisual(display_, screen),
                                    CWBackPixel | CWEventMask, &attributes));
        const Window w = window_.get();
        text_.reset(XftDrawCreate(display_, w, DefaultVisual(display_, screen), DefaultColormap(display_, screen)));
        gc_ = xlib::OwnedGc(display_, XCreateGC(display_, w, 0, nullptr));

        xlib::set_window_hints(display_, atoms_, w,
                               {.kind = xlib::WindowKind::alert,
                                .title = title,
                                .instance = window_class.instance,
                                .class_name = window_class.class_name,
                                .position = xlib::Point{x, y},
                                .fixed_size = xlib::Size{width, height}});
        XMapRaised(display_, w);
    }

    void handle(const XEvent& event) {
        switch (event.type) {
            case Expose:
                if (event.xexpose.count == 0) paint();
                break;
            case ButtonPress:
                held_ = event.xbutton.button == Button1 && on_button(event.xbutton.x, event.xbutton.y);
                break;
            case ButtonRelease:
                if (event.xbutton.button == Button1 && std::exchange(held_, false) &&
                    on_button(event.xbutton.x, event.xbutton.y)) {
                    done_ = true;
                }
                break;
            case KeyPress: {
                XKeyEvent key = event.xkey;
                const KeySym keysym = XLookupKeysym(&key, 0);
                done_ = keysym == XK_Return || keysym == XK_KP_Enter || keysym == XK_space || keysym == XK_Escape;
                break;
            }
            case ClientMessage:
                done_ = event.xclient.message_type == atoms_.wm_protocols &&
                        static_cast<Atom>(event.xclient.data.l[0]) == atoms_.wm_delete_window;
                break;
            case DestroyNotify:
                window_.forget();
                done_ = true;
                break;
        }
    }

    bool on_button(int x, int y) const {
        return x >= button_.x && x < button_.x + button_.width && y >= button_.y && y < button_.y + button_.height;
    }

    // The default dwell: the settings that would have given another are what went wrong.
    void count_dwell() {
        const auto origin = xlib::origin_on_root(display_, window_.get());
        const xlib::Point pointer = xlib::root_pointer(display_, DefaultRootWindow(display_));
        const bool on = origin && xlib::viewable(display_, window_.get()) &&
                        on_button(pointer.x - origin->x, pointer.y - origin->y);
        ticks_ = on ? ticks_ + 1 : 0;
        if (ticks_ >= Settings{}.dwell_ticks) done_ = true;
        if ((ticks_ > 0) != lit_) {
            lit_ = !lit_;
            paint_button();
        }
    }

    void paint() {
        XftFont* font = font_.get();
        if (!font) return;
        int y = margin;
        for (const std::string& line : lines_) {
            const XRectangle box{margin, static_cast<short>(y), width - 2 * margin,
                                 static_cast<unsigned short>(font->height)};
            xlib::draw_text(display_, text_.get(), font, palette_[black], box, line, xlib::TextAlign::left);
            y += font->height;
        }
        paint_button();
    }

    void paint_button() {
        xlib::draw_push_button(display_, window_.get(), gc_.get(), text_.get(), font_.get(), palette_, button_, ok,
                               lit_ ? highlight_green : xlib::dialog_face);
    }

    Display* display_;
    Atoms atoms_;
    xlib::Palette palette_;
    xlib::OwnedFont font_;
    xlib::OwnedWindow window_;
    xlib::OwnedXftDraw text_;  // goes before the window it draws on
    xlib::OwnedGc gc_;
    std::vector<std::string> lines_;
    XRectangle button_{};
    int ticks_ = 0;
    bool lit_ = false, held_ = false, done_ = false;
};

}  // namespace

void show_message(std::string_view text) {
    xlib::DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) return;
    xlib::report_x_errors(display.get());
    // The line end that the terminal needed is no part of the window's text.
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    MessageWindow(display.get(), std::string(text) + "\n" + std::string(did_not_start)).run();
}

}  // namespace vitrino::x11
