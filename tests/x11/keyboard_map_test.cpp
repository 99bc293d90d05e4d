// The keyboard map built from keyboards described as tables: which virtual key each keycode
// stands for, with and without Num Lock, and the XKB names that say where each key sits.
#include <gtest/gtest.h>

#include "x11/keyboard_map.h"
#include "keyboards.h"

namespace vitrino::x11 {
namespace {

using namespace test_keyboards;

// A new map built from one description by rebuild.
KeyboardMap map_of(const KeyboardDescription& keyboard) {
    KeyboardMap map;
    map.rebuild(keyboard);
    return map;
}

// virtual_key gives 0 for keys the poll does not read, for keycodes the keyboard lacks and for
// keycodes above 255. The French digit row still reads as digits, though its first level types &
// and a grave, while AC01 reads as Q there. Keypad 1 reads as 97 only with Num Lock; without it,
// it reads as End and so as 0.
TEST(KeyboardMap, FollowsTheKeysymsOfTheLayout) {
    const KeyboardMap us_map = map_of(us), french_map = map_of(french);
    const struct {
        const char* what;
        const KeyboardMap& map;
        unsigned keycode;
        bool num_lock;
        int virtual_key;
    } cases[] = {
        {"1 of the digit row", us_map, digit_1, false, '1'},
        {"0 of the digit row", us_map, digit_0, false, '0'},
        {"= key", us_map, equal, false, 187},
        {"A", us_map, a_or_q, false, 'A'},
        {"Num Lock does not change a letter", us_map, a_or_q, true, 'A'},
        {"Q of the French layout", french_map, a_or_q, false, 'Q'},
        {"the French digit row's 1, which types &", french_map, digit_1, false, '1'},
        {"the French digit row's 0, which types a with a grave", french_map, digit_0, false, '0'},
        {"Shift", us_map, right_shift, false, 16},
        {"Escape, which the poll does not read", us_map, escape, false, 0},
        {"keypad 1 with Num Lock", us_map, keypad_1, true, 97},
        {"keypad 1 without: End, not read", us_map, keypad_1, false, 0},
        {"keypad decimal point with Num Lock", us_map, keypad_decimal, true, 110},
        {"a keycode the keyboard lacks", us_map, 200, false, 0},
        {"a keycode X never sends", us_map, 256 + digit_1, false, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map.virtual_key(c.keycode, c.num_lock), c.virtual_key) << c.what;

    // Only keys whose meaning changes with Num Lock follow it. Of the three asked, only the keypad
    // key does.
    EXPECT_TRUE(us_map.follows_num_lock(keypad_1));
    EXPECT_FALSE(us_map.follows_num_lock(a_or_q));
    EXPECT_FALSE(us_map.follows_num_lock(digit_1));
}

// As Windows' layouts give them: the keys that type "+", "-", "," and "." by what they type,
// every other punctuation key by where a US keyboard has it.
TEST(KeyboardMap, ReadsPunctuationKeysAsWindowsLayoutsDo) {
    const KeyboardMap us_map = map_of(us), german_map = map_of(german), french_map = map_of(french);
    constexpr int oem_1 = 186, oem_plus = 187, oem_comma = 188, oem_minus = 189, oem_period = 190, oem_2 = 191,
                  oem_4 = 219, oem_5 = 220, oem_7 = 222;
    const struct {
        const char* what;
        const KeyboardMap& map;
        unsigned keycode;
        int virtual_key;
    } cases[] = {
        {"US -", us_map, ae11, oem_minus},
        {"US =", us_map, ae12, oem_plus},
        {"US ,", us_map, ab08, oem_comma},
        {"US .", us_map, ab09, oem_period},
        {"US /", us_map, ab10, oem_2},
        {"US ;", us_map, ac10, oem_1},
        {"US <, which a US keyboard lacks", us_map, lsgt, 0},
        {"German +, Shift *", german_map, ad12, oem_plus},
        {"German -, where US has /", german_map, ab10, oem_minus},
        {"German ,", german_map, ab08, oem_comma},
        {"German .", german_map, ab09, oem_period},
        {"German sharp s, where US has - but which types none", german_map, ae11, 0},
        {"German dead acute, where US has =", german_map, ae12, 0},
        {"German #, read as US \\", german_map, bksl, oem_5},
        {"German u umlaut, read as US [", german_map, ad11, oem_4},
        {"German y, a letter, follows the layout", german_map, ab01, 'Y'},
        {"German z", german_map, ad06, 'Z'},
        {"German digit row 0, Shift =", german_map, digit_0, '0'},
        {"German digit row 7, Shift /", german_map, ae07, '7'},
        {"French =, Shift +", french_map, ae12, oem_plus},
        {"French ,", french_map, ab07, oem_comma},
        {"French ;, Shift .", french_map, ab08, oem_period},
        {"French :, where US has . but which types none", french_map, ab09, 0},
        {"French !, read as US /", french_map, ab10, oem_2},
        {"French ), where US has -", french_map, ae11, 0},
        {"French digit row 6, which types -", french_map, ae06, '6'},
        {"French m, where US has ;", french_map, ac10, 'M'},
        {"French u grave, read as US '", french_map, ac11, oem_7},
    };
    // All reads here are with Num Lock off, since no punctuation key follows it.
    for (const auto& c : cases) EXPECT_EQ(c.map.virtual_key(c.keycode, false), c.virtual_key) << c.what;

    // No other key of any of them gets one of the four that go by what they type.
    const std::pair<int, KeySym> typed[] = {
        {oem_plus, XK_plus}, {oem_minus, XK_minus}, {oem_comma, XK_comma}, {oem_period, XK_period}};
    for (const KeyboardDescription* keyboard : {&us, &german, &french}) {
        const KeyboardMap map = map_of(*keyboard);
        for (const KeyDescription& key : *keyboard) {
            for (const auto& [virtual_key, keysym] : typed) {
                if (map.virtual_key(key.keycode, false) != virtual_key) continue;
                EXPECT_TRUE(key.levels[0] == keysym || key.levels[1] == keysym) << key.name;
            }
        }
    }
}

// key_name gives the XKB name whatever the keysyms, and "" for a keycode the keyboard lacks.
TEST(KeyboardMap, KeepsTheXkbNamesWhateverTheLayout) {
    for (const KeyboardDescription* keyboard : {&us, &french}) {
        const KeyboardMap map = map_of(*keyboard);
        EXPECT_EQ(map.key_name(digit_1), "AE01");
        EXPECT_EQ(map.key_name(digit_0), "AE10");
        EXPECT_EQ(map.key_name(keypad_1), "KP1");
        EXPECT_EQ(map.key_name(200), "");
    }
}

// A rebuild drops every key of the previous keyboard. An entry with keycode 256 + escape is
// skipped rather than stored. An entry named longer than four characters is kept with its name cut
// to the first four.
TEST(KeyboardMap, ARebuildForgetsTheOldKeyboardAndSkipsWhatCannotBe) {
    KeyboardMap map = map_of(us);
    map.rebuild({{256 + escape, "ESC", {XK_a, XK_A}}, {a_or_q, "TOOLONG", {XK_b, XK_B}}});
    EXPECT_EQ(map.virtual_key(digit_1, false), 0);
    EXPECT_EQ(map.key_name(digit_1), "");
    EXPECT_EQ(map.virtual_key(escape, false), 0) << "keycode 265 must not land on 9";
    EXPECT_EQ(map.virtual_key(a_or_q, false), 'B');
    EXPECT_EQ(map.key_name(a_or_q), "TOOL");
}

}  // namespace
}  // namespace vitrino::x11
