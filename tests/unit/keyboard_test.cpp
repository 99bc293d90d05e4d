// The keyboard poll: scan order, Shift and Caps Lock, and the pressed-since-last-query rule.
#include <gtest/gtest.h>

#include "keyboard/keyboard.h"
#include "keyboard/keymap.h"
#include "replay/fake_platform.h"

namespace vitrino {
namespace {

class KeyPoll : public ::testing::Test {
protected:
    // One tick's poll; the key it found, or no_key.
    KeyCode poll() { return keyboard.read(platform).value_or(no_key); }

    FakePlatform platform;
    Keyboard keyboard{true, KeyReading::classic};
};

// Each case starts from all keys released, sets Caps Lock, holds Shift if asked, presses one key
// and expects a single poll to fire the listed code. The Caps Lock cases show it changes neither
// the clear nor the multiply mapping.
TEST_F(KeyPoll, MapsKeyTextsOntoCalculatorKeys) {
    const struct {
        int key;
        bool shift, caps;
        KeyCode fires;
    } cases[] = {
        {'7', false, false, 7},
        {'0', false, false, 0},
        {'5', true, false, key_percent},
        {'8', true, false, no_key},  // "*" is not multiply
        {187, false, false, key_equals},
        {187, true, false, key_add},
        {188, false, false, no_key},
        {188, true, false, key_backspace},
        {189, false, false, key_subtract},
        {189, true, false, no_key},
        {190, false, false, key_decimal},
        {191, false, false, key_divide},
        {'C', false, false, key_clear},
        {'C', true, true, key_clear},
        {'X', false, false, key_multiply},
        {'X', false, true, key_multiply},
        {'X', true, true, key_multiply},
        {'A', false, false, no_key},
        {99, false, false, key_clear},      // keypad 3 reads as "c"
        {120, false, false, key_multiply},  // F9 reads as "x"
        {96, false, false, no_key},
        {105, false, false, no_key},  // keypad 0 and 9
        {128, false, false, no_key},
        {vk::enter, false, false, no_key},
        {vk::backspace, false, false, no_key},
        {vk::space, false, false, no_key},
        {186, true, false, no_key},
        {221, false, false, no_key},
    };
    // The release_all call comes first so that a key held by the previous case is neither found
    // earlier in scan order nor read as Shift.
    for (const auto& c : cases) {
        platform.release_all();
        platform.caps_lock = c.caps;
        if (c.shift) platform.press(vk::shift);
        platform.press(c.key);
        EXPECT_EQ(poll(), c.fires) << "key " << c.key << (c.shift ? " with Shift" : "") << (c.caps ? " caps" : "");
    }
}

// A held key fires only once. A key pressed and released between two polls fires nothing, so a
// press must still be down at a tick to count.
TEST_F(KeyPoll, AKeyCountsOnlyWhenPressedSinceTheLastQuery) {
    platform.press('7');
    EXPECT_EQ(poll(), 7);
    EXPECT_EQ(poll(), no_key) << "held down: -32768 is not a new press";
    platform.release('7');
    platform.press('8');
    platform.release('8');  // a tap between two ticks reads 1
    EXPECT_EQ(poll(), no_key);
}

// '2' is pressed first but '1' fires first, so the scan order decides, not the order of pressing.
// The second poll still finds '2' because it has not been queried since its press.
TEST_F(KeyPoll, TheFirstKeyInScanOrderWinsAndTheOtherWaits) {
    platform.press('2');
    platform.press('1');
    EXPECT_EQ(poll(), 1);
    EXPECT_EQ(poll(), 2) << "still down and not yet queried";

    // Enter is scanned before '7' and stops the scan, so '7' is never seen. Once it is released
    // before the next poll, its press is gone.
    platform.press(vk::enter);
    platform.press('7');
    EXPECT_EQ(poll(), no_key) << "Enter comes first, fires nothing and ends the scan";
    platform.release('7');
    EXPECT_EQ(poll(), no_key) << "released before the next tick: lost";
}

// A Shift pressed and released before the poll still turns '5' into percent, but only for that
// query. After release_all the same key reads as the digit.
TEST_F(KeyPoll, AShiftTappedSinceTheLastQueryCountsOnce) {
    platform.press(vk::shift);
    platform.release(vk::shift);
    platform.press('5');
    EXPECT_EQ(poll(), key_percent);
    platform.release_all();
    platform.press('5');
    EXPECT_EQ(poll(), 5);
}

// With nothing pressed, one poll queries the platform for each key in the scan and leaves yielding
// to the caller's tick.
TEST_F(KeyPoll, AnIdlePollReadsEveryKeyOnceAndLeavesTheYieldToTheTick) {
    poll();
    EXPECT_EQ(platform.key_queries, 86);
    EXPECT_EQ(platform.yields, 0);
    EXPECT_TRUE(keyboard.quiet());
    EXPECT_EQ(keyboard.keyscan().number(), 57.0) << "the scan stood at the last digit";
    EXPECT_EQ(keyboard.keystate().number(), 0.0);
}

// quiet turns false when a scan ends on a key, even one that fires nothing. A later poll that
// finds nothing makes it true again.
TEST_F(KeyPoll, AKeyFoundMayHaveAnotherBehindIt) {
    platform.press(vk::enter);
    EXPECT_EQ(poll(), no_key) << "Enter names no calculator key";
    EXPECT_FALSE(keyboard.quiet()) << "but it ended the scan";
    EXPECT_EQ(poll(), no_key);
    EXPECT_TRUE(keyboard.quiet());
}

// Both reading modes are tried on one platform. key_queries staying zero shows that neither reads
// the keys, even with '7' held and a typed character given.
TEST(Keyboard, WithTypingOffReadsNoKeyAndTakesNoPress) {
    FakePlatform platform;
    for (const KeyReading reading : {KeyReading::classic, KeyReading::typed}) {
        Keyboard keyboard(false, reading);
        platform.press('7');
        keyboard.key_typed({.character = U'7'});
        EXPECT_EQ(keyboard.read(platform), std::nullopt);
        EXPECT_TRUE(keyboard.quiet());
    }
    EXPECT_EQ(platform.key_queries, 0);
}

}  // namespace
}  // namespace vitrino
