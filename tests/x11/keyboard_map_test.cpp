// The keyboard map built from keyboards described as tables: which virtual key each keycode
// stands for, with and without Num Lock, and the XKB names that say where each key sits.
#include <gtest/gtest.h>

#include "x11/keyboard_map.h"
#include "keyboards.h"

namespace vitrino::x11 {
namespace {

using namespace test_keyboards;

KeyboardMap map_of(const KeyboardDescription& keyboard) {
    KeyboardMap map;
    map.rebuild(keyboard);
    return map;
}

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

    EXPECT_TRUE(us_map.follows_num_lock(keypad_1));
    EXPECT_FALSE(us_map.follows_num_lock(a_or_q));
    EXPECT_FALSE(us_map.follows_num_lock(digit_1));
}

TEST(KeyboardMap, KeepsTheXkbNamesWhateverTheLayout) {
    for (const KeyboardDescription* keyboard : {&us, &french}) {
        const KeyboardMap map = map_of(*keyboard);
        EXPECT_EQ(map.key_name(digit_1), "AE01");
        EXPECT_EQ(map.key_name(digit_0), "AE10");
        EXPECT_EQ(map.key_name(keypad_1), "KP1");
        EXPECT_EQ(map.key_name(200), "");
    }
}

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
