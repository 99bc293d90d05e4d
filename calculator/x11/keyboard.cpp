// Raw events carry no modifier state, so Num Lock is asked of Xkb when PhysicalKeys needs it,
// and typed mode follows the keyboard state from Xkb's events. Xlib announces a new keymap with
// a core MappingNotify only once the program has looked a key up through it (the help window
// does, for Enter), so both modes ask Xkb for its keymap events.
#include "x11/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XInput2.h>

#include <utility>

#include "xlib/x_owners.h"
#include "xlib/x_queries.h"

namespace vitrino::x11 {

RawKeys::RawKeys(Display* display, int xinput_opcode, TypedSink typed)
    : display_(display),
      xinput_opcode_(xinput_opcode),
      keys_([display] { return (xlib::locked_modifiers(display) & xlib::num_lock_mask(display)) != 0; }),
      typed_(std::move(typed)) {
    if (typed_) {
        typed_keyboard_.emplace(display);
    } else {
        xkb_event_base_ = xlib::xkb_event_base(display).value_or(-1);
        constexpr unsigned long keymap_events = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(display, XkbUseCoreKbd, keymap_events, keymap_events);
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask, XkbGroupStateMask);
        group_ = xlib::keyboard_group(display);
        keys_.remap(xlib::keyboard_description(display, group_));
    }
}

bool RawKeys::take(XEvent& event) {
    if (typed_keyboard_ && typed_keyboard_->take(event)) return true;
    if (event.type == xkb_event_base_) {
        // A keymap event (the layout changed, or the keyboard was replaced), or another layout
        // put in force: the keys are read as that layout has them, as Windows does.
        const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
        if (xkb.any.xkb_type == XkbStateNotify) {
            if (xkb.state.group == group_) return true;
            group_ = xkb.state.group;
        }
        keys_.remap(xlib::keyboard_description(display_, group_));
        return true;
    }
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != xinput_opcode_) return false;
    if (cookie.evtype != XI_RawKeyPress && cookie.evtype != XI_RawKeyRelease) return true;
    xlib::EventData data(display_, cookie);
    const auto* raw = static_cast<const XIRawEvent*>(data.get());
    if (!raw) return true;
    const auto keycode = static_cast<unsigned>(raw->detail);
    const bool press = cookie.evtype == XI_RawKeyPress;
    if (typed_keyboard_) {
        typed_(typed_keyboard_->stroke(keycode, press));
    } else if (press) {
        keys_.key_down(keycode);
    } else {
        keys_.key_up(keycode);
    }
    return true;
}

void RawKeys::remap(XEvent& event) {
    XRefreshKeyboardMapping(&event.xmapping);
    if (typed_keyboard_) {
        typed_keyboard_->refresh();
    } else {
        keys_.remap(xlib::keyboard_description(display_, group_));
    }
}

}  // namespace vitrino::x11
