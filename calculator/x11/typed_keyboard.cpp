// Measured on Xvfb with xdotool: Shift's raw press comes, then the state event with Shift
// down, then the raw press of "=", so "=" is read as "+"; after setxkbmap, and when the
// core keyboard switches between physical keyboards, Xkb sends a new-keyboard event before
// the next raw press.
#include "x11/typed_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstring>

#include "x11/x_queries.h"

namespace vitrino::x11 {
namespace {

constexpr unsigned long state_parts = XkbModifierStateMask | XkbGroupStateMask | XkbLookupModsMask;
constexpr unsigned long keymap_events = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;

// Ctrl, and wherever this keyboard puts Alt and Super (usually Mod1 and Mod4).
unsigned shortcut_modifiers(Display* display) {
    return ControlMask | XkbKeysymToModifiers(display, XK_Alt_L) | XkbKeysymToModifiers(display, XK_Super_L);
}

}  // namespace

TypedKeyboard::TypedKeyboard(Display* display)
    : display_(display),
      xkb_event_base_(xkb_event_base(display).value_or(-1)),
      keys_([this](unsigned keycode, unsigned state) { return look_up(keycode, state); }, 0) {
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, state_parts, state_parts);
    XkbSelectEvents(display, XkbUseCoreKbd, keymap_events, keymap_events);
    refresh();
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) keys_.set_state(XkbStateFieldFromRec(&state));
}

bool TypedKeyboard::take(const XEvent& event) {
    if (event.type != xkb_event_base_) return false;
    const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
    switch (xkb.any.xkb_type) {
        case XkbStateNotify: keys_.set_state(XkbBuildCoreState(xkb.state.lookup_mods, xkb.state.group)); break;
        case XkbNewKeyboardNotify:
        case XkbMapNotify: refresh(); break;
    }
    return true;
}

void TypedKeyboard::refresh() {
    keymap_.reset(XkbGetMap(display_, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd));
    // Without the names the keypad's decimal key is known only by the keysyms it types.
    if (keymap_) XkbGetNames(display_, XkbKeyNamesMask, keymap_.get());
    keys_.set_shortcut_modifiers(shortcut_modifiers(display_));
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
