// The calculator's accessibility model: the tree of accessible_tree.h over the running
// calculator, with each node's text, extents in screen pixels and action, and what changed
// after each pass. A back end asks it everything and decides nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "accessibility/accessible_tree.h"
#include "app/all_vitrino.h"
#include "base/geometry.h"
#include "base/platform.h"

namespace vitrino {

// What a back end is to tell its clients after a pass; all false or empty when nothing changed.
struct AccessibleNotices {
    bool display_changed = false;  // the display node's text and name
    std::string announcement;      // to be spoken now, though the window never has the focus
    bool help_changed = false;     // the help window's nodes came or went
    bool paused_changed = false;   // the frame's name and its paused state
};

class AccessibleCalculator {
public:
    AccessibleCalculator(All_vitrino& calculator, Platform& platform) : calculator_(calculator), platform_(platform) {}

    // Whether a node is in the tree now: the help window's while it is open and shown.
    bool present(std::size_t node);
    // The nodes present now that lie in `node`, in order.
    std::vector<std::size_t> children(std::size_t node);
    // What a screen reader says for it; the display's follows its number.
    std::string name(std::size_t node) const;
    // The display's number, a help label's text; empty for the others.
    std::string text(std::size_t node) const;
    // Where it lies on the screen, in pixels: a key's hover rectangle, any other control's
    // drawn box, a window's frame; nothing for the application.
    std::optional<PixelRect> extents(std::size_t node);
    // On the screen now: the main window's nodes while it is not minimised, the help window's
    // while it is shown.
    bool showing(std::size_t node);
    // Whether the calculator is paused; its frame says so.
    bool paused() const;

    // A push button's one action: a key fires at once, as a typed key does, also where resting
    // could not fire it; a title item or the help's "close" runs its command. False for a node
    // without an action.
    bool act(std::size_t node);
    static bool has_action(std::size_t node) { return accessible_tree()[node].role == AccessibleRole::push_button; }

    // What changed since the previous call: called after each pass, so that a client hears at
    // most one announcement a tick however many actions came between.
    AccessibleNotices take_notices();

private:
    // Where the main window's client area begins on the screen.
    ScreenPoint client_origin();

    All_vitrino& calculator_;
    Platform& platform_;
    std::string display_told_ = calculator_.display();
    bool help_told_ = false;
    bool paused_told_ = false;
};

}  // namespace vitrino
