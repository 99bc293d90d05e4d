// Typed mode's presses by keycode on X11, without a display: the keysym table, and presses
// read under the keyboard state of their moment through a layout given as a table.
#include <gtest/gtest.h>

#include <X11/X.h>
#include <X11/keysym.h>

#include <vector>

#include "x11/typed_keyboard.h"
#include "x11/typed_keys.h"

namespace vitrino::x11 {
namespace {

TEST(TypedKeysyms, GiveTheCharacterOrTheNamedKey) {
    const struct {
        const char* what;
        KeySym keysym;
        const char* key_name;
        TypedKey key;
        char32_t character;
    } cases[] = {
        {"digit row 1", XK_1, "AE01", TypedKey::character, U'1'},
        {"the French digit row's &", XK_ampersand, "AE01", TypedKey::character, U'&'},
        {"plus", XK_plus, "AD12", TypedKey::character, U'+'},
        {"times sign, Latin-1", XK_multiply, "AB08", TypedKey::character, U'\u00D7'},
        {"minus sign, a Unicode keysym", 0x1002212, "AE11", TypedKey::character, U'\u2212'},
        {"keypad 7", XK_KP_7, "KP7", TypedKey::character, U'7'},
        {"keypad +", XK_KP_Add, "KPAD", TypedKey::character, U'+'},
        {"keypad -", XK_KP_Subtract, "KPSU", TypedKey::character, U'-'},
        {"keypad *", XK_KP_Multiply, "KPMU", TypedKey::character, U'*'},
        {"keypad /", XK_KP_Divide, "KPDV", TypedKey::character, U'/'},
        {"keypad =", XK_KP_Equal, "KPEQ", TypedKey::character, U'='},
        {"keypad comma elsewhere", XK_KP_Separator, "KPCO", TypedKey::character, U','},
        {"keypad decimal key, US", XK_KP_Decimal, "KPDL", TypedKey::keypad_decimal, 0},
        {"keypad decimal key, German", XK_KP_Separator, "KPDL", TypedKey::keypad_decimal, 0},
        {"keypad decimal key typing a plain comma", XK_comma, "KPDL", TypedKey::keypad_decimal, 0},
        {"keypad decimal key, Num Lock off", XK_KP_Delete, "KPDL", TypedKey::delete_key, 0},
        {"KP_Decimal on a keyboard without names", XK_KP_Decimal, "", TypedKey::keypad_decimal, 0},
        {"Return", XK_Return, "RTRN", TypedKey::enter, 0},
        {"keypad Enter", XK_KP_Enter, "KPEN", TypedKey::keypad_enter, 0},
        {"BackSpace", XK_BackSpace, "BKSP", TypedKey::backspace, 0},
        {"Escape", XK_Escape, "ESC", TypedKey::escape, 0},
        {"Delete", XK_Delete, "DELE", TypedKey::delete_key, 0},
    };
    for (const auto& c : cases) {
        const auto press = typed_press(c.keysym, c.key_name);
        ASSERT_TRUE(press) << c.what;
        EXPECT_EQ(press->key, c.key) << c.what;
        EXPECT_EQ(press->character, c.character) << c.what;
        EXPECT_FALSE(press->shortcut) << c.what;
    }
    for (KeySym nothing : {KeySym{NoSymbol}, KeySym{XK_Shift_L}, KeySym{XK_dead_circumflex}, KeySym{XK_Num_Lock},
                           KeySym{XK_KP_End}, KeySym{XK_F1}, KeySym{XK_Greek_alpha}, KeySym{0x1F}}) {
        EXPECT_EQ(typed_press(nothing, "AE06"), std::nullopt) << "keysym " << nothing;
    }
}

// A tiny layout: each key's keysym on its own, with Shift, with AltGr (Mod5), and in the
// second group. On the keypad, Num Lock (Mod2) chooses the shifted keysym.
struct LayoutKey {
    unsigned keycode;
    const char* name;
    KeySym plain, shifted, altgr, group2;
};

// The second group is Russian, whose slash key types ".".
constexpr unsigned equal = 21, c = 54, x = 53, slash = 61, shift = 50, keypad_1 = 87;
const LayoutKey layout[] = {
    {keypad_1, "KP1", XK_KP_End, XK_KP_1, XK_KP_End, XK_KP_End},
    {equal, "AE12", XK_equal, XK_plus, XK_dead_ogonek, XK_equal},
    {c, "AB03", XK_c, XK_C, XK_cent, XK_Cyrillic_es},
    {x, "AB02", XK_x, XK_X, XK_multiply, XK_Cyrillic_che},
    {slash, "AB10", XK_slash, XK_question, XK_questiondown, XK_period},
    {shift, "LFSH", XK_Shift_L, XK_Shift_L, XK_Shift_L, XK_Shift_L},
};
constexpr unsigned second_group = 1u << 13;

KeyLookup look_up(unsigned keycode, unsigned state) {
    for (const LayoutKey& key : layout) {
        if (key.keycode != keycode) continue;
        if (key.name[0] == 'K' && (state & Mod2Mask)) return {key.shifted, Mod2Mask, key.name};
        if (state & second_group) return {key.group2, 0, key.name};
        if (state & Mod5Mask) return {key.altgr, Mod5Mask, key.name};
        if (state & ShiftMask) return {key.shifted, ShiftMask, key.name};
        return {key.plain, 0, key.name};
    }
    return {};
}

struct Step {
    enum Kind { state, down, up } kind;
    unsigned value;         // the state, or the keycode
    char32_t typed = 0;     // down: the character expected, 0 for nothing
    bool shortcut = false;  // down: expected to be a shortcut
};

Step state(unsigned s) { return {Step::state, s}; }
Step down(unsigned keycode, char32_t typed = 0, bool shortcut = false) {
    return {Step::down, keycode, typed, shortcut};
}
Step up(unsigned keycode) { return {Step::up, keycode}; }

TEST(TypedKeys, ReadEachPressUnderTheStateOfItsMomentAndCountRepeatsOnce) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } scenarios[] = {
        {"Shift held for one press of = types +; released, =",
         {down(shift), state(ShiftMask), down(equal, U'+'), up(equal), up(shift), state(0), down(equal, U'=')}},
        {"Shift released before the state event of a later key: the state at each press counts",
         {state(ShiftMask), down(equal, U'+'), state(0), up(equal), down(equal, U'=')}},
        {"a lone Shift types nothing", {down(shift), state(ShiftMask), up(shift), state(0)}},
        {"auto-repeat, a press without a release, counts once",
         {down(equal, U'='), down(equal), down(equal), up(equal), down(equal, U'=')}},
        {"AltGr chooses characters and is no shortcut", {state(Mod5Mask), down(x, U'\u00D7')}},
        {"Ctrl, Alt or Super with a key make a shortcut",
         {state(ControlMask), down(c, U'c', true), up(c), state(Mod1Mask | ShiftMask), down(equal, U'+', true),
          up(equal), state(Mod4Mask), down(equal, U'=', true)}},
        {"the second group types its own characters",
         {down(slash, U'/'), up(slash), state(second_group), down(slash, U'.'), up(slash), down(c)}},
        {"a release of a key never pressed, and keycodes out of range",
         {up(equal), down(equal, U'='), down(256 + equal), up(256 + equal), down(200)}},
    };
    for (const auto& scenario : scenarios) {
        TypedKeys keys(look_up, ControlMask | Mod1Mask | Mod4Mask);
        std::size_t at = 0;
        for (const Step& step : scenario.steps) {
            ++at;
            switch (step.kind) {
                case Step::state: keys.set_state(step.value); break;
                case Step::up: keys.key_up(step.value); break;
                case Step::down: {
                    const auto press = keys.key_down(step.value);
                    if (step.typed == 0) {
                        EXPECT_EQ(press, std::nullopt) << scenario.name << ", step " << at;
                        break;
                    }
                    ASSERT_TRUE(press) << scenario.name << ", step " << at;
                    EXPECT_EQ(press->character, step.typed) << scenario.name << ", step " << at;
                    EXPECT_EQ(press->shortcut, step.shortcut) << scenario.name << ", step " << at;
                    break;
                }
            }
        }
    }
}

// The server's state reply names the modifiers in force (held, latched, locked) and the group,
// but leaves its lookup modifiers at 0: keys must be read under the former from the start.
TEST(TypedKeys, ReadTheFirstKeysUnderTheStateTheServerReplies) {
    const struct {
        const char* what;
        unsigned char mods, locked_mods, latched_mods, group;
        unsigned keycode;
        char32_t typed;
    } cases[] = {
        {"Num Lock on: the keypad types digits", Mod2Mask, Mod2Mask, 0, 0, keypad_1, U'1'},
        {"Shift latched", ShiftMask, 0, ShiftMask, 0, equal, U'+'},
        {"the second group", 0, 0, 0, 1, slash, U'.'},
        {"nothing in force", 0, 0, 0, 0, keypad_1, 0},
    };
    for (const auto& c : cases) {
        XkbStateRec reply{};
        reply.mods = c.mods;
        reply.locked_mods = c.locked_mods;
        reply.latched_mods = c.latched_mods;
        reply.group = reply.locked_group = c.group;
        TypedKeys keys(look_up, ControlMask | Mod1Mask | Mod4Mask);
        keys.set_state(state_in_force(reply));
        const auto press = keys.key_down(c.keycode);
        if (c.typed == 0) {
            EXPECT_EQ(press, std::nullopt) << c.what;
        } else {
            ASSERT_TRUE(press) << c.what;
            EXPECT_EQ(press->character, c.typed) << c.what;
        }
    }
}

}  // namespace
}  // namespace vitrino::x11
