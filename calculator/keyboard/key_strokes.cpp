// A key's strokes are kept by the key, so that another key pressed meanwhile, as while a
// held key repeats, counts as ever.
#include "keyboard/key_strokes.h"

namespace vitrino {
namespace {

constexpr Modifiers shortcut_modifiers = modifier::ctrl | modifier::alt | modifier::logo;

}  // namespace

std::optional<TypedPress> KeyStrokes::press(const KeyStroke& stroke) {
    if (stroke.key >= down_.size()) return std::nullopt;
    if (!stroke.down) {
        down_.reset(stroke.key);
        return std::nullopt;
    }
    if (down_.test(stroke.key)) return std::nullopt;
    down_.set(stroke.key);
    if (!stroke.types) return std::nullopt;
    TypedPress press = *stroke.types;
    if (stroke.keypad_decimal && press.key != TypedKey::delete_key) press = {.key = TypedKey::keypad_decimal};
    press.shortcut = (stroke.held & ~stroke.consumed & shortcut_modifiers) != 0;
    return press;
}

}  // namespace vitrino
