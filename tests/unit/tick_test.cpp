// The hover tick: dwell counting, repetition, restarts, and a typed key overriding it.
#include <gtest/gtest.h>

#include "keyboard/keymap.h"
#include "replay/session.h"

namespace vitrino {
namespace {

// Rests on a key tick by tick and records the display after each tick.
std::vector<std::string> displays_while_resting(ReplaySession& s, int ticks) {
    std::vector<std::string> seen;
    for (int i = 0; i < ticks; ++i) {
        s.tick();
        seen.push_back(s.calculator().display());
    }
    return seen;
}

TEST(Tick, AKeyFiresOnTheSixteenthStillTickAndRepeats) {
    ReplaySession s;
    s.move_to(81, 180);  // key 5
    const auto seen = displays_while_resting(s, 32);
    EXPECT_EQ(seen[14], "0");
    EXPECT_EQ(seen[15], "5");  // the arrival tick counts as the first
    EXPECT_EQ(seen[30], "5");
    EXPECT_EQ(seen[31], "55");  // then every 16 ticks
}

TEST(Tick, MovingOnePixelRestartsTheCount) {
    ReplaySession s;
    s.move_to(81, 180);
    s.rest_for(10);
    s.move_to(82, 180);  // still key 5
    s.rest_for(15);
    EXPECT_EQ(s.calculator().display(), "0") << "15 ticks after the move: not yet";
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "5");
}

TEST(Tick, NothingCountsWhereNoKeyIs) {
    ReplaySession s;
    s.move_to(54, 100);  // between columns
    s.rest_for(40);
    EXPECT_EQ(s.calculator().timebutton.number(), 0.0);
    EXPECT_EQ(s.calculator().display(), "0");
    EXPECT_EQ(s.lit(), no_key);
}

TEST(Tick, ATypedKeyFiresAtOnceAndTheHoverStartsOver) {
    ReplaySession s;
    s.move_to(136, 260);  // key 3
    s.rest_for(5);
    s.platform().press('7');
    s.tick();
    EXPECT_EQ(s.calculator().display(), "7");
    EXPECT_EQ(s.calculator().timebutton.number(), 0.0);
    EXPECT_EQ(s.lit(), 3) << "a typed key is not lit";
    s.platform().release_all();
    s.rest_for(15);
    EXPECT_EQ(s.calculator().display(), "7");
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "73");
}

TEST(Tick, TypingPlusWhileRestingOnSevenFiresAdd) {
    ReplaySession s;
    s.run_command("type 9");
    s.move_to(25, 100);
    s.rest_for(3);
    s.run_command("type +");
    EXPECT_EQ(s.calculator().typemath.text(), "add");
    EXPECT_EQ(s.calculator().buffer.text(), "9");
}

TEST(Tick, EndsWithNoKeyChosenAndOneYield) {
    ReplaySession s;
    s.move_to(25, 100);
    for (int i = 0; i < 40; ++i) {
        const int yields = s.platform().yields;
        s.tick();
        ASSERT_EQ(s.calculator().buttonpush.number(), -1.0);
        ASSERT_EQ(s.platform().yields, yields + 1);
    }
}

// The pointer itself did not move, so the dwell goes on: the tick keeps no key, only a count.
TEST(Tick, FollowsAWindowMovedUnderAStillPointer) {
    ReplaySession s;
    s.move_to(25, 100);
    s.tick();
    ASSERT_EQ(s.lit(), 7);
    // The window moves 56 px left under the pointer: the pointer is now over 8.
    s.platform().frame.corner.x -= 56;
    s.tick();
    EXPECT_EQ(s.lit(), 8);
    EXPECT_EQ(s.calculator().timebutton.number(), 2.0);
}

// The highlight follows the pointer, not the dwell.
TEST(Tick, WithRepeatOffASpentKeyStaysLit) {
    Settings off;
    off.repeat = false;
    ReplaySession s(off);
    s.move_to(81, 180);  // key 5
    s.rest_for(50);
    EXPECT_EQ(s.calculator().display(), "5");
    EXPECT_EQ(s.lit(), 5);
}

// A pointer that the window system cannot place has left the key, whatever key it comes back
// to: with repeat off, the key it fired is no longer spent.
TEST(Tick, APointerThatCannotBePlacedHasLeftTheKey) {
    Settings off;
    off.repeat = false;
    ReplaySession s(off);
    s.run_command("hover 5 30");
    ASSERT_EQ(s.calculator().display(), "5");
    s.run_command("pointer unknown 1");
    EXPECT_EQ(s.lit(), no_key);
    s.run_command("hover 5 15");
    EXPECT_EQ(s.calculator().display(), "5");
    s.run_command("hover 5 1");
    EXPECT_EQ(s.calculator().display(), "55");
}

TEST(Tick, AMinimisedWindowHasNoKeyUnderThePointerButTypingStillWorks) {
    ReplaySession s;
    s.move_to(25, 100);  // where key 7 stands
    s.platform().state = WindowState::minimised;
    s.rest_for(40);
    EXPECT_EQ(s.calculator().display(), "0");
    EXPECT_EQ(s.lit(), no_key);
    s.type("4");
    EXPECT_EQ(s.calculator().display(), "4");
    s.platform().state = WindowState::normal;  // restored under the resting pointer, which it holds
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "4");
    s.move_to(26, 100);
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "47");
}

TEST(Tick, AnEndingProgramStopsTheInterruptedTick) {
    ReplaySession s;
    s.platform().ending = true;  // "X" was clicked during the keyboard poll's yield
    s.platform().press('7');
    s.tick();
    EXPECT_EQ(s.calculator().display(), "0") << "the digit must not be entered after the end";
}

}  // namespace
}  // namespace vitrino
