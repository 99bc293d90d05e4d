// Level 1 of a keycode is its unshifted keysym; on the keypad, level 2 is what Num Lock
// gives, which is where the keypad digits live. The digit row is the exception: Windows'
// layouts give its keys the digits' virtual keys whatever they type (the AZERTY "&" key is
// still VK_1), so its keys are known by their XKB names, not by their keysyms.
#include "x11/keyboard_map.h"

#include <X11/keysym.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "x11/virtual_keys.h"

namespace vitrino::x11 {
namespace {

bool keypad_number(KeySym keysym) { return (keysym >= XK_KP_0 && keysym <= XK_KP_9) || keysym == XK_KP_Decimal; }

std::uint8_t code_of(KeySym keysym) { return static_cast<std::uint8_t>(virtual_key_for(keysym).value_or(0)); }

// Indexed by digit: AE10 is the row's "0", after AE09's "9".
constexpr std::string_view digit_row[] = {"AE10", "AE01", "AE02", "AE03", "AE04",
                                          "AE05", "AE06", "AE07", "AE08", "AE09"};

std::optional<std::uint8_t> digit_row_code(std::string_view name) {
    for (std::size_t digit = 0; digit < std::size(digit_row); ++digit) {
        if (name == digit_row[digit]) return static_cast<std::uint8_t>('0' + digit);
    }
    return std::nullopt;
}

}  // namespace

void KeyboardMap::rebuild(const KeyboardDescription& keyboard) {
    entries_ = {};
    for (const KeyDescription& key : keyboard) {
        if (key.keycode >= entries_.size()) continue;
        Entry& entry = entries_[key.keycode];
        entry.plain = digit_row_code(key.name).value_or(code_of(key.levels[0]));
        entry.num_lock = keypad_number(key.levels[1]) ? code_of(key.levels[1]) : entry.plain;
        std::copy_n(key.name.begin(), std::min(key.name.size(), name_length), entry.name.begin());
    }
}

int KeyboardMap::virtual_key(unsigned keycode, bool num_lock) const {
    return num_lock ? entry(keycode).num_lock : entry(keycode).plain;
}

bool KeyboardMap::follows_num_lock(unsigned keycode) const { return entry(keycode).plain != entry(keycode).num_lock; }

std::string_view KeyboardMap::key_name(unsigned keycode) const {
    const auto& name = entry(keycode).name;
    return {name.data(), static_cast<std::size_t>(std::find(name.begin(), name.end(), '\0') - name.begin())};
}

const KeyboardMap::Entry& KeyboardMap::entry(unsigned keycode) const {
    static constexpr Entry nothing{};
    return keycode < entries_.size() ? entries_[keycode] : nothing;
}

}  // namespace vitrino::x11
