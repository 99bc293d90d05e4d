// Measured on Xvfb with xdotool: Shift's raw press comes, then the state event with Shift
// down, then the raw press of "=", so "=" is read as "+"; after setxkbmap, and when the
// core keyboard switches between physical keyboards, Xkb sends a new-keyboard event before
// the next raw press. A state event is sent only for a change, so the state in force at the
// start is asked for, and asked again when the keyboard is replaced.
#include "x11/typed_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstring>

#include "xlib/x_queries.h"

namespace vitrino::x11 {
namespace {

constexpr unsigned long state_parts = XkbModifierStateMask | XkbGroupStateMask | XkbLookupModsMask;
constexpr unsigned long keymap_events = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;

// Wherever this keyboard puts Alt, Super and AltGr (usually Mod1, Mod4 and Mod5).
ModifierBits modifier_bits(Display* display) {
    return {XkbKeysymToModifiers(display, XK_Alt_L), XkbKeysymToModifiers(display, XK_Super_L),
            XkbKeysymToModifiers(display, XK_ISO_Level3_Shift)};
}

// Whether one of Xkb's state events waits in Xlib's queue. The predicate never matches, so the
// walk takes nothing out of the queue.
bool state_event_queued(Display* display, int xkb_event_base) {
    struct Search {
        int event_base;
        bool found;
    } search{xkb_event_base, false};
    XEvent unused{};
    XCheckIfEvent(
        display, &unused,
        [](Display*, XEvent* event, XPointer arg) -> Bool {
            auto& search = *reinterpret_cast<Search*>(arg);
            if (event->type == search.event_base &&
                reinterpret_cast<const XkbEvent*>(event)->any.xkb_type == XkbStateNotify) {
                search.found = true;
            }
            return False;
        },
        reinterpret_cast<XPointer>(&search));
    return search.found;
}

}  // namespace

TypedKeyboard::TypedKeyboard(Display* display)
    : display_(display),
      xkb_event_base_(xlib::xkb_event_base(display).value_or(-1)),
      keys_([this](unsigned keycode, unsigned state) { return look_up(keycode, state); }, {}) {
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, state_parts, state_parts);
    XkbSelectEvents(display, XkbUseCoreKbd, keymap_events, keymap_events);
    refresh();
    read_state();
}

bool TypedKeyboard::take(const XEvent& event) {
    if (event.type != xkb_event_base_) return false;
    const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
    switch (xkb.any.xkb_type) {
        case XkbStateNotify: keys_.set_state(state_in_force(xkb.state)); break;
        case XkbNewKeyboardNotify:
            refresh();
            read_state();
            break;
        case XkbMapNotify: refresh(); break;
    }
    return true;
}

void TypedKeyboard::refresh() {
    keymap_.reset(XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    // Without the names the keypad's decimal key is known only by the keysyms it types.
    if (keymap_) XkbGetNames(display_, XkbKeyNamesMask, keymap_.get());
    keys_.set_modifier_bits(modifier_bits(display_));
}

void TypedKeyboard::read_state() {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return;
    // The reply came after every event that the server sent before it: those are queued now.
    if (!state_event_queued(display_, xkb_event_base_)) keys_.set_state(state_in_force(state));
}

KeyLookup TypedKeyboard::look_up(unsigned keycode, unsigned state) const {
    KeyLookup key;
    if (!keymap_ || keycode < keymap_->min_key_code || keycode > keymap_->max_key_code) return key;
    XkbTranslateKeyCode(keymap_.get(), static_cast<::KeyCode>(keycode), state, &key.consumed, &key.keysym);
    if (keymap_->names && keymap_->names->keys) {
        const char* name = keymap_->names->keys[keycode].name;
        key.name = {name, strnlen(name, XkbKeyNameLength)};
    }
    return key;
}

}  // namespace vitrino::x11
