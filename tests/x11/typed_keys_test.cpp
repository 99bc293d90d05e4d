// Typed mode's keys by keycode on X11, without a display: the keysym table, and strokes read
// under the keyboard state of their moment through a layout given as a table, made presses
// of by the engine's rules as the back end hands them over.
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
        TypedKey key;
        char32_t character;
    } cases[] = {
        {"digit row 1", XK_1, TypedKey::character, U'1'},
        {"the French digit row's &", XK_ampersand, TypedKey::character, U'&'},
        {"plus", XK_plus, TypedKey::character, U'+'},
        {"times sign, Latin-1", XK_multiply, TypedKey::character, U'\u00D7'},
        {"minus sign, a Unicode keysym", 0x1002212, TypedKey::character, U'\u2212'},
        {"keypad 7", XK_KP_7, TypedKey::character, U'7'},
        {"keypad +", XK_KP_Add, TypedKey::character, U'+'},
        {"keypad -", XK_KP_Subtract, TypedKey::character, U'-'},
        {"keypad *", XK_KP_Multiply, TypedKey::character, U'*'},
        {"keypad /", XK_KP_Divide, TypedKey::character, U'/'},
        {"keypad =", XK_KP_Equal, TypedKey::character, U'='},
        {"keypad comma, the German decimal key's", XK_KP_Separator, TypedKey::character, U','},
        {"keypad decimal point, on a keyboard with or without names", XK_KP_Decimal, TypedKey::keypad_decimal, 0},
        {"keypad Delete, the decimal key's with Num Lock off", XK_KP_Delete, TypedKey::delete_key, 0},
        {"Return", XK_Return, TypedKey::enter, 0},
        {"keypad Enter", XK_KP_Enter, TypedKey::keypad_enter, 0},
        {"BackSpace", XK_BackSpace, TypedKey::backspace, 0},
        {"Escape", XK_Escape, TypedKey::escape, 0},
        {"Delete", XK_Delete, TypedKey::delete_key, 0},
    };
    for (const auto& c : cases) {
        const auto press = typed_press(c.keysym);
        ASSERT_TRUE(press) << c.what;
        EXPECT_EQ(press->key, c.key) << c.what;
        EXPECT_EQ(press->character, c.character) << c.what;
        EXPECT_FALSE(press->shortcut) << c.what;
    }
    for (KeySym nothing : {KeySym{NoSymbol}, KeySym{XK_Shift_L}, KeySym{XK_dead_circumflex}, KeySym{XK_Num_Lock},
                           KeySym{XK_KP_End}, KeySym{XK_F1}, KeySym{XK_Greek_alpha}, KeySym{0x1F}}) {
        EXPECT_EQ(typed_press(nothing), std::nullopt) << "keysym " << nothing;
    }
}

// A tiny layout: each key's keysym on its own, with Shift, with AltGr (Mod5), and in the
// second group. On the keypad, Num Lock (Mod2) chooses the shifted keysym.
struct LayoutKey {
    unsigned keycode;
    const char* name;
    KeySym plain, shifted, altgr, group2;
};

// The second group is Russian, whose slash key types "."; the keypad's decimal key is
// German, a comma with Num Lock.
constexpr unsigned equal = 21, c = 54, x = 53, slash = 61, shift = 50, keypad_1 = 87, keypad_decimal = 91;
const LayoutKey layout[] = {
    {keypad_1, "KP1", XK_KP_End, XK_KP_1, XK_KP_End, XK_KP_End},
    {keypad_decimal, "KPDL", XK_KP_Delete, XK_KP_Separator, XK_KP_Delete, XK_KP_Delete},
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
    unsigned value;                   // the state, or the keycode
    std::optional<TypedPress> press;  // down: the press expected, if any
};

Step state(unsigned s) { return {Step::state, s, std::nullopt}; }
Step down(unsigned keycode) { return {Step::down, keycode, std::nullopt}; }
Step down(unsigned keycode, char32_t typed, bool shortcut = false) {
    return {Step::down, keycode, TypedPress{.character = typed, .shortcut = shortcut}};
}
Step down(unsigned keycode, TypedKey key) { return {Step::down, keycode, TypedPress{.key = key}}; }
Step up(unsigned keycode) { return {Step::up, keycode, std::nullopt}; }

constexpr ModifierBits bits{.alt = Mod1Mask, .logo = Mod4Mask, .altgr = Mod5Mask};

// The press that the engine makes of a key going down now, as the back end hands it over.
std::optional<TypedPress> press(const TypedKeys& keys, KeyStrokes& strokes, unsigned keycode) {
    return strokes.press(keys.stroke(keycode, true));
}

TEST(TypedKeys, ReadEachPressUnderTheStateOfItsMoment) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } scenarios[] = {
        {"Shift held for one press of = types +; released, =",
         {down(shift), state(ShiftMask), down(equal, U'+'), up(equal), up(shift), state(0), down(equal, U'=')}},
        {"Shift released before the state event of a later key: the state at each press counts",
         {state(ShiftMask), down(equal, U'+'), state(0), up(equal), down(equal, U'=')}},
        {"a lone Shift types nothing", {down(shift), state(ShiftMask), up(shift), state(0)}},
        {"AltGr chooses characters and is no shortcut", {state(Mod5Mask), down(x, U'\u00D7')}},
        {"the keypad's decimal key, known by its name: the decimal point with Num Lock, else Delete",
         {state(Mod2Mask), down(keypad_decimal, TypedKey::keypad_decimal), up(keypad_decimal), state(0),
          down(keypad_decimal, TypedKey::delete_key)}},
        {"Ctrl, Alt or Super with a key make a shortcut",
         {state(ControlMask), down(c, U'c', true), up(c), state(Mod1Mask | ShiftMask), down(equal, U'+', true),
          up(equal), state(Mod4Mask), down(equal, U'=', true)}},
        {"the second group types its own characters",
         {down(slash, U'/'), up(slash), state(second_group), down(slash, U'.'), up(slash), down(c)}},
    };
    for (const auto& scenario : scenarios) {
        TypedKeys keys(look_up, bits);
        KeyStrokes strokes;
        std::size_t at = 0;
        for (const Step& step : scenario.steps) {
            ++at;
            switch (step.kind) {
                case Step::state: keys.set_state(step.value); break;
                case Step::up: EXPECT_EQ(strokes.press(keys.stroke(step.value, false)), std::nullopt); break;
                case Step::down:
                    EXPECT_EQ(press(keys, strokes, step.value), step.press) << scenario.name << ", step " << at;
                    break;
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
        TypedKeys keys(look_up, bits);
        KeyStrokes strokes;
        keys.set_state(state_in_force(reply));
        const auto typed = press(keys, strokes, c.keycode);
        if (c.typed == 0) {
            EXPECT_EQ(typed, std::nullopt) << c.what;
        } else {
            ASSERT_TRUE(typed) << c.what;
            EXPECT_EQ(typed->character, c.typed) << c.what;
        }
    }
}

}  // namespace
}  // namespace vitrino::x11
