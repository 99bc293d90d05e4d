// Typed mode's keyboard on X11: the layout as Xkb describes it, and the keyboard state
// (modifiers and group) followed from Xkb's state events. The server sends those in order
// with the raw key events, so a raw press is read under the state that held when the key
// went down, not the state at the time of the tick; raw events carry no state of their own.
#pragma once

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "x11/typed_keys.h"
#include "xlib/x_owners.h"

namespace vitrino::x11 {

// The keyboard state that keys are read under, packed as XkbBuildCoreState packs it: the
// effective modifiers (held, latched and locked) and the effective group, from the server's
// state reply or one of its state events. Not their lookup modifiers: the reply leaves those
// at 0 (only the events fill them in), so XkbStateFieldFromRec, which packs them, drops Num
// Lock and every other modifier in force when the calculator starts.
template <typename XkbState>
unsigned state_in_force(const XkbState& state) {
    return XkbBuildCoreState(state.mods, state.group);
}

class TypedKeyboard {
public:
    // Selects the core keyboard's state and keymap events. On a server without Xkb, which the
    // rest of the back end needs too, nothing is ever typed.
    explicit TypedKeyboard(Display* display);
    TypedKeyboard(const TypedKeyboard&) = delete;
    TypedKeyboard& operator=(const TypedKeyboard&) = delete;

    // Takes the event when it is one of Xkb's; returns whether it was.
    bool take(const XEvent& event);
    // The keyboard's mapping changed: read the layout again.
    void refresh();

    // A key going down or coming up now, read under the state in force.
    KeyStroke stroke(unsigned keycode, bool down) const { return keys_.stroke(keycode, down); }

private:
    // Takes the server's keyboard state as it is now, unless a state event is already queued:
    // the keys queued before that event went down under the state it replaces, the one held.
    void read_state();
    KeyLookup look_up(unsigned keycode, unsigned state) const;

    Display* display_;
    int xkb_event_base_;      // -1 without Xkb
    xlib::XkbKeymap keymap_;  // with the key names; empty when Xkb could not give it
    TypedKeys keys_;
};

}  // namespace vitrino::x11
