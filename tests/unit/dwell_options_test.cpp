// The settings that widen how the calculator is operated by hovering and typing, one group of
// tests per option; each group checks the rule where it is subtle and where it ends.
#include <gtest/gtest.h>

#include <climits>

#include "hover/rest.h"
#include "replay/session.h"

namespace vitrino {
namespace {

constexpr double key5_h = 81, key5_v = 180;  // the middle of key 5's hover rectangle

Settings with_dwell(int ticks) {
    Settings s;
    s.dwell_ticks = ticks;
    return s;
}

Settings with_repeat_off(int tolerance = 0) {
    Settings s;
    s.repeat = false;
    s.tolerance_pixels = tolerance;
    return s;
}

Settings with_tolerance(int pixels) {
    Settings s;
    s.tolerance_pixels = pixels;
    return s;
}

// Rests at the offsets one tick each, and returns the display afterwards.
std::string after_path(ReplaySession& s, const std::vector<std::pair<double, double>>& path) {
    for (const auto& [h, v] : path) {
        s.move_to(h, v);
        s.tick();
    }
    return s.calculator().display();
}

TEST(DwellLength, AKeyFiresOnTheTickItsDwellEndsAndATypedKeyAtOnce) {
    for (int ticks : {2, 5, 16, 17, 200}) {
        ReplaySession s(with_dwell(ticks));
        s.move_to(key5_h, key5_v);
        s.rest_for(ticks - 1);
        EXPECT_EQ(s.calculator().display(), "0") << ticks;
        s.rest_for(1);
        EXPECT_EQ(s.calculator().display(), "5") << ticks;
        s.rest_for(ticks);
        EXPECT_EQ(s.calculator().display(), "55") << ticks << ": again a dwell later";
        s.platform().press('1');
        s.tick();
        EXPECT_EQ(s.calculator().display(), "551") << ticks << ": typed keys do not wait";
        EXPECT_EQ(s.calculator().timebutton.number(), 0.0);
    }
}

// The tracker user: a one-pixel jitter every third tick (150 ms) for 4 s.
TEST(Tolerance, JitterWithinItKeepsTheDwellCountingAndBeyondItRestarts) {
    std::vector<std::pair<double, double>> jitter;
    for (int tick = 0; tick < 80; ++tick) jitter.push_back({key5_h + (tick / 3) % 2, key5_v});
    const struct {
        int tolerance;
        const char* display;
    } cases[] = {{0, "0"}, {1, "55555"}, {3, "55555"}};
    for (const auto& c : cases) {
        ReplaySession s(with_tolerance(c.tolerance));
        EXPECT_EQ(after_path(s, jitter), c.display) << c.tolerance;
    }
}

// The tolerance is measured from where the rest began, not from the previous tick: a steady
// drift ends the rest once it has gone further than the tolerance in all.
TEST(Tolerance, ADriftRestartsTheRestOnceItLeavesTheToleranceAroundItsStart) {
    ReplaySession s(with_tolerance(3));
    s.move_to(key5_h - 10, key5_v);
    s.tick();  // the rest begins here: count 1
    for (int step = 1; step <= 3; ++step) {
        s.move_to(key5_h - 10 + step, key5_v);
        s.tick();
    }
    EXPECT_EQ(s.calculator().timebutton.number(), 4.0) << "3 px from the start: still resting";
    s.move_to(key5_h - 6, key5_v);
    s.tick();
    EXPECT_EQ(s.calculator().timebutton.number(), 1.0) << "4 px from the start: a new rest";
    // A pixel a tick forever never fires with this tolerance; with a wider one it does.
    std::vector<std::pair<double, double>> drift;
    for (int tick = 0; tick < 32; ++tick) drift.push_back({key5_h - 20 + tick, key5_v});
    ReplaySession narrow(with_tolerance(3)), wide(with_tolerance(20));
    EXPECT_EQ(after_path(narrow, drift), "0");
    EXPECT_EQ(after_path(wide, drift), "5");
}

TEST(Tolerance, LeavingTheKeyRestartsTheDwellHoweverSmallTheMove) {
    // Key 7 ends at h < 50, key 8 begins at h > 58: one jump of 10 px, well within 50.
    ReplaySession s(with_tolerance(50));
    s.move_to(49, 100);
    s.rest_for(10);
    s.move_to(59, 100);
    s.rest_for(15);
    EXPECT_EQ(s.calculator().display(), "0") << "key 8 needs a dwell of its own";
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "8");
    // One tick on the gap between the keys, then back: the count starts over.
    s.move_to(59, 100);
    s.rest_for(10);
    s.move_to(55, 100);
    s.tick();
    s.move_to(59, 100);
    s.rest_for(15);
    EXPECT_EQ(s.calculator().display(), "8");
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "88");
}

TEST(Tolerance, IsEuclideanAndSafeAtTheEdgesOfTheScreenCoordinates) {
    const struct {
        ScreenPoint from, to;
        int tolerance;
        bool goes_on;
    } cases[] = {
        {{100, 100}, {100, 100}, 0, true},       {{100, 100}, {101, 100}, 0, false},
        {{100, 100}, {104, 100}, 4, true},       {{100, 100}, {100, 96}, 4, true},
        {{100, 100}, {102, 103}, 4, true},   // 3.6 px
        {{100, 100}, {103, 103}, 4, false},  // 4.2 px
        {{100, 100}, {130, 140}, 50, true},  // 50 px exactly
        {{100, 100}, {131, 140}, 50, false},     {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 50, false},
        {{INT_MAX, 0}, {INT_MIN, 0}, 50, false},
    };
    for (const auto& c : cases) {
        Rest rest(c.tolerance);
        EXPECT_FALSE(rest.goes_on(c.from, 5)) << "the first call begins a rest";
        EXPECT_EQ(rest.goes_on(c.to, 5), c.goes_on) << c.to.x << ", " << c.to.y << " within " << c.tolerance;
    }
    Rest rest(50);
    rest.goes_on({0, 0}, 5);
    EXPECT_FALSE(rest.goes_on({0, 0}, 6)) << "another target";
}

TEST(RepeatOff, AKeyFiresOncePerRestAndReArmsOnlyWhenThePointerLeavesIt) {
    for (int tolerance : {0, 5}) {
        ReplaySession s(with_repeat_off(tolerance));
        s.move_to(key5_h, key5_v);
        s.rest_for(16);
        ASSERT_EQ(s.calculator().display(), "5") << tolerance;
        s.rest_for(100);
        // Moving inside the key, even further than the tolerance, is no leaving.
        for (double dh : {1, -1, 10, -10, 20}) {
            s.move_to(key5_h + dh, key5_v);
            s.rest_for(20);
        }
        EXPECT_EQ(s.calculator().display(), "5") << tolerance;
        EXPECT_EQ(s.lit(), 5) << "still lit: the highlight follows the pointer";
        s.move_to(key5_h, 140);  // the gap above key 5
        s.tick();
        s.move_to(key5_h, key5_v);
        s.rest_for(16);
        EXPECT_EQ(s.calculator().display(), "55") << tolerance;
    }
}

// Other ways off the key: onto another key, and the window minimised under the pointer.
TEST(RepeatOff, AnotherKeyOrAMinimisedWindowAlsoReArms) {
    ReplaySession s(with_repeat_off());
    s.move_to(25, 100);  // key 7
    s.rest_for(16);
    s.move_to(81, 100);  // key 8
    s.rest_for(16);
    s.move_to(25, 100);
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "787");
    s.rest_for(16);
    s.platform().state = WindowState::minimised;
    s.tick();
    s.platform().state = WindowState::normal;
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "7877");
}

TEST(RepeatOff, TypingFiresWhateverIsSpentAndSpendsNothing) {
    ReplaySession s(with_repeat_off());
    s.move_to(136, 260);  // key 3
    s.rest_for(16);
    s.type("3");
    EXPECT_EQ(s.calculator().display(), "33") << "a spent key still takes typing";
    s.rest_for(40);
    EXPECT_EQ(s.calculator().display(), "33") << "and stays spent under the pointer";
    // A key counting when another is typed keeps its one firing for later.
    s.move_to(81, 100);  // key 8
    s.rest_for(5);
    s.type("1");
    s.rest_for(14);  // the typed key restarted the count, which the release tick began again
    EXPECT_EQ(s.calculator().display(), "331");
    s.rest_for(1);
    EXPECT_EQ(s.calculator().display(), "3318");
}

// The meeting note typed into another program while the calculator shows 5.
TEST(TypingOff, NoKeyStateIsReadAndTheTickStillYieldsOnce) {
    Settings off;
    off.typing = false;
    ReplaySession s(off);
    s.type("5");
    s.type("Meet at 10.30, room 4b\\n");
    s.platform().caps_lock = true;
    s.type("C+X");
    EXPECT_EQ(s.calculator().display(), "0");
    EXPECT_EQ(s.platform().key_queries, 0);
    const int yields = s.platform().yields;
    s.tick();
    EXPECT_EQ(s.platform().yields, yields + 1);
    s.move_to(key5_h, key5_v);
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "5") << "hovering works as ever";
}

}  // namespace
}  // namespace vitrino
