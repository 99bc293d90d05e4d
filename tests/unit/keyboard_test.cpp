// The keyboard poll: scan order, Shift and Caps Lock, and the pressed-since-last-query rule.
#include <gtest/gtest.h>

#include "keyboard/keymap.h"
#include "replay/fake_platform.h"
#include "app/all_vitrino.h"

namespace vitrino {
namespace {

class Keyboard : public ::testing::Test {
protected:
    Keyboard() { calc.set_initial_state(); }

    // One poll; the key it chose, or no_key when it left buttonpush alone.
    KeyCode poll() {
        calc.buttonpush = std::int16_t{-1};
        calc.keytest();
        const auto code = static_cast<KeyCode>(calc.buttonpush.number_or_zero());
        if (code != no_key) {
            EXPECT_EQ(calc.timebutton.number(), 16.0);
        }
        return code;
    }

    FakePlatform platform;
    All_vitrino calc{platform};
};

TEST_F(Keyboard, MapsKeyTextsOntoCalculatorKeys) {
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
    for (const auto& c : cases) {
        platform.release_all();
        platform.caps_lock = c.caps;
        if (c.shift) platform.press(vk::shift);
        platform.press(c.key);
        EXPECT_EQ(poll(), c.fires) << "key " << c.key << (c.shift ? " with Shift" : "") << (c.caps ? " caps" : "");
    }
}

TEST_F(Keyboard, AKeyCountsOnlyWhenPressedSinceTheLastQuery) {
    platform.press('7');
    EXPECT_EQ(poll(), 7);
    EXPECT_EQ(poll(), no_key) << "held down: -32768 is not a new press";
    platform.release('7');
    platform.press('8');
    platform.release('8');  // a tap between two ticks reads 1
    EXPECT_EQ(poll(), no_key);
}

TEST_F(Keyboard, TheFirstKeyInScanOrderWinsAndTheOtherWaits) {
    platform.press('2');
    platform.press('1');
    EXPECT_EQ(poll(), 1);
    EXPECT_EQ(poll(), 2) << "still down and not yet queried";

    platform.press(vk::enter);
    platform.press('7');
    EXPECT_EQ(poll(), no_key) << "Enter comes first, fires nothing and ends the scan";
    platform.release('7');
    EXPECT_EQ(poll(), no_key) << "released before the next tick: lost";
}

TEST_F(Keyboard, AShiftTappedSinceTheLastQueryCountsOnce) {
    platform.press(vk::shift);
    platform.release(vk::shift);
    platform.press('5');
    EXPECT_EQ(poll(), key_percent);
    platform.release_all();
    platform.press('5');
    EXPECT_EQ(poll(), 5);
}

TEST_F(Keyboard, AnIdlePollReadsEveryKeyOnceAndYieldsOnce) {
    poll();
    EXPECT_EQ(platform.key_queries, 86);
    EXPECT_EQ(platform.yields, 1);
}

}  // namespace
}  // namespace vitrino
