// The calculator's own title bar. Its items are controls of the face with a title role: the
// title label drags the window, and a click on the picture, "X" or "?" runs the item's command
// (title_commands.h). No other control reacts to the pointer's buttons. With title dwell on,
// resting on "?", minimise, "X" or the help window's "close" runs their commands too.
#pragma once

#include <optional>

#include "base/platform.h"
#include "face/face.h"
#include "hover/key_hover.h"
#include "numbers/value.h"
#include "title_bar/title_commands.h"
#include "title_bar/title_dwell.h"

namespace vitrino {

// Pointer button bits, the one set that back ends translate their own into.
enum MouseButtons : int { left_button = 1, right_button = 2, middle_button = 4 };

// How far the title-bar drag moves the window, in pixels.
struct WindowMove {
    double dx = 0, dy = 0;
};

// TitleBar turns pointer events and rests on the title bar's items into window moves and
// commands; it does not carry the commands out.
class TitleBar {
public:
    // clear_dwell_ticks: the dwell of "X", whose command loses what the display holds; below
    // dwell_ticks it is that.
    TitleBar(Platform& platform, Face& face, TitleCommands& commands, int dwell_ticks, int tolerance_pixels,
             int clear_dwell_ticks = 0)
        : platform_(platform),
          face_(face),
          commands_(commands),
          dwell_(dwell_ticks, tolerance_pixels, clear_dwell_ticks) {}

    // Pointer events of the main window at client points, as a back end receives them: the
    // left button going down and up, movement with the buttons held (MouseButtons bits), and
    // the pointer taken away while the button is held. A click is a press and a release on
    // the same item.
    void left_button_down(ClientPoint at);
    void pointer_moved(int buttons, ClientPoint at);
    void left_button_up(ClientPoint at);
    void pointer_lost() { pressed_.reset(); }
    // Pointer movement over the title: (x, y) relative to the title label, in pixels. Returns
    // how far to move the window, when it is to move.
    std::optional<WindowMove> title_drag(int buttons, float x, float y);

    // One tick of title dwell, with the pointer at a point of the screen and its offsets as the
    // key hit tests read them; whether an item fired in it.
    bool dwell_tick(ScreenPoint pointer, const std::optional<PointerOffsets>& offsets);
    // A tick in which the dwells are held, as under a pointer the face appeared under: nothing
    // counts, fires or stays lit.
    void dwell_held();

    // The left button went down on the window and has not come up: a click or a drag goes on.
    bool pressed() const { return pressed_.has_value(); }
    // An item's dwell is counting, or the help window's "close" is still lit from one.
    bool dwell_shown() const { return dwell_.counting() || help_close_lit_; }
    const Value& mouse_stillx() const { return mouse_stillx_; }
    const Value& mouse_stilly() const { return mouse_stilly_; }

private:
    std::optional<ControlRole> dwell_item_at(ScreenPoint pointer, const std::optional<PointerOffsets>& offsets);
    // Lights the item whose dwell counts, and no other.
    void light_counting();

    Platform& platform_;
    Face& face_;
    TitleCommands& commands_;
    std::optional<std::size_t> pressed_;  // the control under the left button when it went down
    Value mouse_stillx_;                  // the drag anchor inside the title label, in pixels
    Value mouse_stilly_;
    TitleDwell dwell_;
    bool help_close_lit_ = false;  // as the platform was last told
};

}  // namespace vitrino
