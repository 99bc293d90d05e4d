// Virtual keys as Windows' layouts give them, as far as the calculator reads keys: the digit
// row gives the digits whatever its keys type (the AZERTY "&" key is still VK_1); the keys
// that type "+", "-", "," and "." get VK_OEM_PLUS, VK_OEM_MINUS, VK_OEM_COMMA and
// VK_OEM_PERIOD wherever the layout puts them, and no other key gets those four (Windows'
// documented rule); letters follow the layout. Windows' layouts give their other punctuation
// keys codes of their own choosing: here those keys read as the US keys in their place. The
// keys that every layout shares (Enter, Shift, the keypad) go by their keysyms; on the keypad,
// level 2 is what Num Lock gives, which is where the keypad digits live.
#include "x11/keyboard_map.h"

#include <X11/keysym.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "x11/virtual_keys.h"

namespace vitrino::x11 {
namespace {

using Code = std::optional<std::uint8_t>;

bool keypad_number(KeySym keysym) { return (keysym >= XK_KP_0 && keysym <= XK_KP_9) || keysym == XK_KP_Decimal; }

struct KeysymCode {
    KeySym keysym;
    std::uint8_t virtual_key;
};

// The four keys that go by what they type, at either level.
constexpr KeysymCode typed_punctuation[] = {{XK_plus, 187}, {XK_comma, 188}, {XK_minus, 189}, {XK_period, 190}};

bool typed_punctuation_code(std::uint8_t code) {
    return std::ranges::any_of(typed_punctuation, [code](const KeysymCode& key) { return key.virtual_key == code; });
}

std::uint8_t code_of(KeySym keysym) { return static_cast<std::uint8_t>(virtual_key_for(keysym).value_or(0)); }

// Indexed by digit: AE10 is the row's "0", after AE09's "9".
constexpr std::string_view digit_row[] = {"AE10", "AE01", "AE02", "AE03", "AE04",
                                          "AE05", "AE06", "AE07", "AE08", "AE09"};

Code by_digit_row(const KeyDescription& key) {
    for (std::size_t digit = 0; digit < std::size(digit_row); ++digit) {
        if (key.name == digit_row[digit]) return static_cast<std::uint8_t>('0' + digit);
    }
    return std::nullopt;
}

Code by_typed_punctuation(const KeyDescription& key) {
    for (const KeySym typed : key.levels) {
        for (const KeysymCode& punctuation : typed_punctuation) {
            if (typed == punctuation.keysym) return punctuation.virtual_key;
        }
    }
    return std::nullopt;
}

Code by_letter(const KeyDescription& key) {
    const KeySym plain = key.levels[0];
    if ((plain >= XK_a && plain <= XK_z) || (plain >= XK_A && plain <= XK_Z)) return code_of(plain);
    return std::nullopt;
}

struct UsPunctuationKey {
    std::string_view name;
    std::uint8_t virtual_key;
};

// The punctuation keys of a US keyboard by where they sit. Where a US keyboard has one of the
// four keys that go by what they type, a layout that types none of them there gets nothing.
constexpr UsPunctuationKey us_punctuation[] = {
    {"TLDE", 192}, {"AE11", 0},   {"AE12", 0}, {"AD11", 219}, {"AD12", 221}, {"BKSL", 220},
    {"AC10", 186}, {"AC11", 222}, {"AB08", 0}, {"AB09", 0},   {"AB10", 191},
};

Code by_us_position(const KeyDescription& key) {
    for (const UsPunctuationKey& us : us_punctuation) {
        if (key.name == us.name) return us.virtual_key;
    }
    return std::nullopt;
}

Code by_keysym(const KeyDescription& key) {
    const std::uint8_t code = code_of(key.levels[0]);
    return typed_punctuation_code(code) ? 0 : code;
}

// The first rule that knows the key gives its virtual key.
constexpr Code (*rules[])(const KeyDescription&) = {by_digit_row, by_typed_punctuation, by_letter, by_us_position,
                                                    by_keysym};

std::uint8_t plain_code(const KeyDescription& key) {
    for (const auto rule : rules) {
        if (const Code code = rule(key)) return *code;
    }
    return 0;
}

}  // namespace

void KeyboardMap::rebuild(const KeyboardDescription& keyboard) {
    entries_ = {};
    for (const KeyDescription& key : keyboard) {
        if (key.keycode >= entries_.size()) continue;
        Entry& entry = entries_[key.keycode];
        entry.plain = plain_code(key);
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
