// The keysym table against the engine's own key lists: every key that the keyboard poll reads
// must be reachable from the keysym a US keyboard gives it, or typing it would do nothing.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "keyboard/keymap.h"
#include "x11/typed_keys.h"
#include "x11/virtual_keys.h"

namespace vitrino::x11 {
namespace {

// Latin-1 keysyms have the value of their character.
KeySym keysym_of(char c) { return static_cast<KeySym>(static_cast<unsigned char>(c)); }

TEST(VirtualKeys, EveryFixedKeyOfThePollHasItsUsKeysym) {
    const std::pair<KeySym, int> named[] = {{XK_Return, vk::enter}, {XK_BackSpace, vk::backspace}};
    for (const auto& [keysym, virtual_key] : named) EXPECT_EQ(virtual_key_for(keysym), virtual_key);

    for (const FixedKey& key : fixed_keys()) {
        if (key.unshifted.size() != 1) continue;  // Enter and Backspace, above
        EXPECT_EQ(virtual_key_for(keysym_of(key.unshifted[0])), key.virtual_key) << "key text " << key.unshifted;
    }
}

TEST(VirtualKeys, LettersDigitsAndTheScannedRangeAbove) {
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(virtual_key_for(keysym_of(c)), c - 'a' + 'A') << c;
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(virtual_key_for(keysym_of(c)), c) << c;
    // The letter scan reaches past Z: keypad 3 clears and F9 multiplies, as on Windows.
    EXPECT_EQ(virtual_key_for(XK_KP_3), 99);
    EXPECT_EQ(virtual_key_for(XK_F9), 120);
    EXPECT_EQ(virtual_key_for(XK_F17), letter_scan_last);
    EXPECT_EQ(virtual_key_for(XK_Shift_R), vk::shift);
    EXPECT_EQ(virtual_key_for(XK_Caps_Lock), vk::caps_lock);
}

TEST(VirtualKeys, KeysThePollNeverReadsHaveNone) {
    for (const KeySym keysym : {XK_Home, XK_KP_Home, XK_Control_L, XK_Escape, XK_Num_Lock}) {
        EXPECT_FALSE(virtual_key_for(keysym).has_value()) << keysym;
    }
}

// The Pause key reaches both keyboard modes: the classic poll by its virtual key, typed mode
// as a named key.
TEST(VirtualKeys, PauseIsReadInBothModes) {
    EXPECT_EQ(virtual_key_for(XK_Pause), vk::pause);
    EXPECT_EQ(typed_press(XK_Pause), TypedPress{.key = TypedKey::pause});
}

}  // namespace
}  // namespace vitrino::x11
