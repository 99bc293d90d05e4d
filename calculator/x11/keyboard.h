// The global keyboard: XInput 2 raw key events, which the shell selects on the root window
// (x11/waiting.h), arrive whatever window has the focus and without a grab. In classic mode they keep
// the asynchronous key state that the engine's keyboard poll reads; in typed mode each key
// going down or up is read with the layout and handed on as a stroke.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "x11/physical_keys.h"
#include "x11/typed_keyboard.h"

namespace vitrino::x11 {

// Where typed mode's strokes go, in event order.
using TypedSink = std::function<void(const KeyStroke&)>;

class RawKeys {
public:
    // Typed mode when a sink is given.
    RawKeys(Display* display, int xinput_opcode, TypedSink typed = {});

    // Takes the event when it is a raw XInput 2 event (raw motion only wakes the shell) or one
    // of Xkb's; returns whether it was.
    bool take(XEvent& event);
    // A MappingNotify: the keysyms may have changed.
    void remap(XEvent& event);

    std::int16_t async_key_state(int virtual_key) { return keys_.async_key_state(virtual_key); }

private:
    Display* display_;
    int xinput_opcode_;
    // Classic mode's keymap and group events; -1 in typed mode or without Xkb.
    int xkb_event_base_ = -1;
    int group_ = 0;  // the layout in force, whose keys classic mode reads
    PhysicalKeys keys_;
    std::optional<TypedKeyboard> typed_keyboard_;
    TypedSink typed_;
};

}  // namespace vitrino::x11
