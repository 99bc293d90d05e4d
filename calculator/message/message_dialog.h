// The message that says why the program did not start, or answers --help where no console
// shows it: a small window titled "Vitrino" with the text and an "OK" button that a click,
// Enter, space, Escape, the window manager's close or a rest of the pointer dismisses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "hover/appearance_hold.h"
#include "hover/dwell.h"
#include "message/paragraphs.h"

namespace vitrino {

// The font a back end draws the message in, as the layout needs it.
struct TextMeasure {
    TextWidth width;
    int line_height = 0;
};

// The keys the window reacts to; the back end maps its own key codes onto them.
enum class MessageKey { enter, space, escape, other };

// One row of a back end's table of its key codes (a keysym, a virtual key) for the message.
template <typename Code>
struct MessageKeyOf {
    Code code;
    MessageKey key;
};

// The message's key for a back end's key code, by its table; other for any key not in it.
template <typename Code, std::size_t rows>
constexpr MessageKey message_key(const MessageKeyOf<Code> (&table)[rows], Code code) {
    for (const MessageKeyOf<Code>& row : table) {
        if (row.code == code) return row.key;
    }
    return MessageKey::other;
}

// MessageDialog lays the message out, counts the dwell on "OK" and says when the message is
// dismissed; it draws nothing and asks the window system nothing: a back end measures the
// text, reports the window's events and the pointer at each tick, and paints what it says.
class MessageDialog {
public:
    static constexpr std::string_view title = "Vitrino";
    static constexpr std::string_view ok_caption = "OK";

    // The text's lines are its paragraphs. A text too tall for `fits_in` (the screen's free
    // area, where the back end knows it) at the usual width gets a wider window instead. At a
    // scale (a screen denser than 96 dpi), the width, margins and "OK" grow by the scale rule,
    // as the text that the back end measures in a font of its density does.
    MessageDialog(std::string_view text, const TextMeasure& measure, std::optional<PixelSize> fits_in = std::nullopt,
                  double scale = 1);

    // The client area's size, in pixels.
    PixelSize size() const { return size_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // Where line `index` is drawn in the client area: left-aligned, clipped to this box.
    PixelRect line_box(std::size_t index) const;
    PixelRect ok_button() const { return ok_button_; }
    // "OK" is lit green while its dwell counts.
    bool lit() const { return lit_; }

    // The primary button went down or up at a point of the client area: a click is both on
    // "OK", as a push button takes it.
    void button_down(ClientPoint at);
    void button_up(ClientPoint at);
    void key_pressed(MessageKey key);
    // The window manager asked the window to close, or the window is gone.
    void close_requested() { dismissed_ = true; }
    // One polling tick: the pointer on the screen (none when the window system cannot say
    // where it is: away), and where the client area lies on the screen while it is shown. The
    // tick that first sees it shown is its appearance: a pointer resting on it then fires
    // nothing until it moves.
    void tick(std::optional<ScreenPoint> pointer, std::optional<ScreenPoint> client_origin);

    bool dismissed() const { return dismissed_; }
    // Nothing changes until the pointer moves or an event comes.
    bool idle() const { return appeared_ && !lit_; }

private:
    bool on_ok(ClientPoint at) const { return ok_button_.contains(at.x, at.y); }

    // The layout's lengths at the dialog's scale.
    struct Lengths {
        int usual_width, margin, button_width, button_height, widening;
        int height_of(std::size_t lines, int line_height) const;
    };

    Lengths lengths_;
    std::vector<std::string> lines_;
    int line_height_;
    PixelSize size_;
    PixelRect ok_button_;
    Dwell dwell_;
    AppearanceHold hold_;
    bool appeared_ = false, held_down_ = false, lit_ = false, dismissed_ = false;
};

// What a start stopped by a bad option or settings line shows: the reason, then what to do.
std::string did_not_start_message(std::string_view reason);

}  // namespace vitrino
