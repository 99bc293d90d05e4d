// The hover dwell through its own interface: a dwell driven tick by tick as the hover tick
// drives it, with the key under the pointer given, and the rest that its tolerance measures.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "hover/dwell.h"

namespace vitrino {
namespace {

constexpr ScreenPoint on_5{100, 200};  // some point of key 5

Dwell::Rules with(int ticks, int tolerance = 0, bool repeat = true) { return {ticks, tolerance, repeat, false}; }

Dwell::Rules slipping(int slip_ticks, int tolerance = 0, bool repeat = true) {
    Dwell::Rules rules = with(16, tolerance, repeat);
    rules.slip_ticks = slip_ticks;
    return rules;
}

// A dwell and the ticks that drive it: each says where the pointer is and which key lies there
// (no_key for none), and whether a key was typed in it.
class Ticks {
public:
    explicit Ticks(Dwell::Rules rules) : dwell_(rules) {}

    // One tick; whether a key fired in it.
    bool tick(ScreenPoint at, KeyCode hovered, bool typed = false) {
        dwell_.motion_test(at);
        dwell_.remember_pointer(at);
        dwell_.rest_on(at, hovered);
        if (typed) dwell_.preset_to_fire();
        const bool fires = dwell_.count(typed || hovered != no_key, hovered);
        if (fires) dwell_.restart();
        return fires;
    }
    // How many keys fired in `count` ticks at one place.
    int rest(ScreenPoint at, KeyCode hovered, int count) {
        int fired = 0;
        for (int i = 0; i < count; ++i) fired += tick(at, hovered);
        return fired;
    }
    // How many fired along a path, a tick at each point, all on one key.
    int path(const std::vector<ScreenPoint>& points, KeyCode hovered) {
        int fired = 0;
        for (const ScreenPoint& at : points) fired += tick(at, hovered);
        return fired;
    }
    const Dwell& dwell() const { return dwell_; }

private:
    Dwell dwell_;
};

TEST(DwellLength, AKeyFiresOnTheTickItsDwellEndsAgainADwellLaterAndATypedKeyAtOnce) {
    for (int length : {2, 5, 16, 17, 200}) {
        Ticks t(with(length));
        EXPECT_EQ(t.rest(on_5, 5, length - 1), 0) << length << ": the arrival tick counts as the first";
        EXPECT_TRUE(t.tick(on_5, 5)) << length;
        EXPECT_EQ(t.rest(on_5, 5, length - 1), 0) << length;
        EXPECT_TRUE(t.tick(on_5, 5)) << length << ": again a dwell later";
        EXPECT_TRUE(t.tick(on_5, 5, true)) << length << ": typed keys do not wait";
        EXPECT_EQ(t.dwell().timebutton().number(), 0.0);
    }
}

TEST(DwellLength, TheFirstTickTakesTheUnsetPreviousPositionForTheCorner) {
    Dwell dwell(with(16));
    EXPECT_TRUE(dwell.memmousex().is_empty());
    EXPECT_FALSE(dwell.motion_test({0, 0}));
    EXPECT_TRUE(dwell.motion_test({0, 1}));
    dwell.remember_pointer({0, 1});
    EXPECT_EQ(dwell.memmousey().number(), 1.0);
}

TEST(DwellLength, ATypedKeyPresetsTheCountToTheDwellsLength) {
    Dwell dwell(with(200));
    dwell.preset_to_fire();
    EXPECT_EQ(dwell.timebutton().number(), 200.0);
    EXPECT_TRUE(dwell.count(true, no_key));
    EXPECT_EQ(dwell.timebutton().number(), 201.0) << "the firing tick counts on; the action then restarts it";
}

// The tracker user: a one-pixel jitter every third tick (150 ms) for 4 s.
TEST(Tolerance, JitterWithinItKeepsTheDwellCountingAndBeyondItRestarts) {
    std::vector<ScreenPoint> jitter;
    for (int tick = 0; tick < 80; ++tick) jitter.push_back({on_5.x + (tick / 3) % 2, on_5.y});
    const struct {
        int tolerance;
        int fired;
    } cases[] = {{0, 0}, {1, 5}, {3, 5}};
    for (const auto& c : cases) {
        Ticks t(with(16, c.tolerance));
        EXPECT_EQ(t.path(jitter, 5), c.fired) << c.tolerance;
    }
}

// The tolerance is measured from where the rest began, not from the previous tick: a steady
// drift ends the rest once it has gone further than the tolerance in all.
TEST(Tolerance, ADriftRestartsTheRestOnceItLeavesTheToleranceAroundItsStart) {
    Ticks t(with(16, 3));
    t.tick({90, 200}, 5);  // the rest begins here: count 1
    for (int step = 1; step <= 3; ++step) t.tick({90 + step, 200}, 5);
    EXPECT_EQ(t.dwell().timebutton().number(), 4.0) << "3 px from the start: still resting";
    t.tick({94, 200}, 5);
    EXPECT_EQ(t.dwell().timebutton().number(), 1.0) << "4 px from the start: a new rest";
    // A pixel a tick forever never fires with this tolerance; with a wider one it does.
    std::vector<ScreenPoint> drift;
    for (int tick = 0; tick < 32; ++tick) drift.push_back({80 + tick, 200});
    Ticks narrow(with(16, 3)), wide(with(16, 20));
    EXPECT_EQ(narrow.path(drift, 5), 0);
    EXPECT_EQ(wide.path(drift, 5), 1);
}

TEST(Tolerance, LeavingTheKeyRestartsTheDwellHoweverSmallTheMove) {
    // From the right edge of 7 to the left edge of 8: one jump of 10 px, well within 50.
    constexpr ScreenPoint edge_of_7{84, 145}, edge_of_8{94, 145}, gap{90, 145};
    Ticks t(with(16, 50));
    t.rest(edge_of_7, 7, 10);
    EXPECT_EQ(t.rest(edge_of_8, 8, 15), 0) << "key 8 needs a dwell of its own";
    EXPECT_TRUE(t.tick(edge_of_8, 8));
    // One tick on the gap between the keys, then back: the count starts over.
    t.rest(edge_of_8, 8, 10);
    t.tick(gap, no_key);
    EXPECT_EQ(t.rest(edge_of_8, 8, 15), 0);
    EXPECT_TRUE(t.tick(edge_of_8, 8));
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
        Ticks t(with(16, tolerance, false));
        EXPECT_EQ(t.rest(on_5, 5, 16), 1) << tolerance;
        EXPECT_EQ(t.rest(on_5, 5, 100), 0) << tolerance;
        // Moving inside the key, even further than the tolerance, is no leaving.
        for (int dx : {1, -1, 10, -10, 20}) EXPECT_EQ(t.rest({on_5.x + dx, on_5.y}, 5, 20), 0) << tolerance;
        t.tick({on_5.x, on_5.y - 40}, no_key);  // the gap above the key
        EXPECT_EQ(t.rest(on_5, 5, 16), 1) << tolerance;
    }
}

// Other ways off the key: onto another key, and a tick with no key under the pointer, as a
// minimised window gives.
TEST(RepeatOff, AnotherKeyOrATickWithoutAKeyAlsoReArms) {
    constexpr ScreenPoint on_7{60, 120}, on_8{116, 120};
    Ticks t(with(16, 0, false));
    EXPECT_EQ(t.rest(on_7, 7, 16) + t.rest(on_8, 8, 16) + t.rest(on_7, 7, 16), 3);
    EXPECT_EQ(t.rest(on_7, 7, 16), 0);
    t.tick(on_7, no_key);
    EXPECT_EQ(t.rest(on_7, 7, 16), 1);
}

TEST(RepeatOff, TypingFiresWhateverIsSpentAndSpendsNothing) {
    constexpr ScreenPoint on_3{200, 280}, on_8{116, 120};
    Ticks t(with(16, 0, false));
    EXPECT_EQ(t.rest(on_3, 3, 16), 1);
    EXPECT_TRUE(t.tick(on_3, 3, true)) << "a spent key still takes typing";
    EXPECT_EQ(t.rest(on_3, 3, 40), 0) << "and stays spent under the pointer";
    // A key counting when another is typed keeps its one firing for later.
    t.rest(on_8, 8, 5);
    EXPECT_TRUE(t.tick(on_8, 8, true));
    EXPECT_EQ(t.rest(on_8, 8, 15), 0) << "the typed key restarted the count";
    EXPECT_TRUE(t.tick(on_8, 8));
}

// The tracker user of the issue: the pointer sits on the edge of 7 and wobbles off it one tick
// in three. Without a slip grace each wobble restarts the dwell; with one tick of it, the ticks
// on the key add up.
TEST(Slip, AWobbleOverTheKeysEdgeNoLongerRestartsTheDwell) {
    constexpr ScreenPoint edge_of_7{84, 145}, gap{90, 145};
    for (const auto& [slip, fired] : {std::pair{0, 0}, {1, 3}, {40, 3}}) {
        Ticks t(slipping(slip));
        int count = 0;
        for (int tick = 0; tick < 80; ++tick) count += tick % 3 == 2 ? t.tick(gap, no_key) : t.tick(edge_of_7, 7);
        EXPECT_EQ(count, fired) << slip;
    }
}

// Ten ticks on 7, some ticks on no key, then back on a key: how many ticks there until it fires.
TEST(Slip, BackOnTheSameKeyInTimeGoesOnAnotherKeyOrTooLateStartsAfresh) {
    constexpr ScreenPoint on_7{60, 120}, elsewhere_on_7{70, 130}, gap{88, 120}, on_8{116, 120};
    const struct {
        const char* what;
        int slip, tolerance, away;
        ScreenPoint back_at;
        KeyCode back;
        int to_fire;
    } cases[] = {
        {"no slip grace", 0, 0, 1, on_7, 7, 16},
        {"no slip grace, a wide tolerance", 0, 50, 1, on_7, 7, 16},
        {"a tick away", 10, 0, 1, on_7, 7, 6},
        {"the whole grace away", 10, 0, 10, on_7, 7, 6},
        {"a tick too long", 10, 0, 11, on_7, 7, 16},
        {"back elsewhere on the key", 10, 0, 3, elsewhere_on_7, 7, 6},
        {"back beyond the tolerance", 10, 3, 3, elsewhere_on_7, 7, 6},
        {"onto another key", 10, 0, 3, on_8, 8, 16},
        {"straight onto another key", 10, 50, 0, on_8, 8, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Ticks t(slipping(c.slip, c.tolerance));
        EXPECT_EQ(t.rest(on_7, 7, 10), 0);
        EXPECT_EQ(t.rest(gap, no_key, c.away), 0);
        const bool kept = c.slip > 0 && c.away > 0 && c.away <= c.slip;
        EXPECT_EQ(t.dwell().slipped_key(), kept ? 7 : no_key) << "the key lit while away";
        EXPECT_EQ(t.dwell().counting(), kept || c.away == 0) << "a kept count keeps the calculator ticking";
        EXPECT_EQ(t.rest(c.back_at, c.back, c.to_fire - 1), 0);
        EXPECT_TRUE(t.tick(c.back_at, c.back));
    }
}

TEST(Slip, MovementOnTheKeyAfterComingBackFollowsTheTolerance) {
    constexpr ScreenPoint gap{88, 120};
    for (const int tolerance : {0, 3}) {
        Ticks t(slipping(10, tolerance));
        t.rest({60, 120}, 7, 10);
        t.rest(gap, no_key, 2);
        t.rest({70, 130}, 7, 2);
        t.tick({72, 131}, 7);  // 2.2 px from where it came back
        EXPECT_EQ(t.dwell().timebutton().number(), tolerance == 0 ? 1.0 : 13.0) << tolerance;
    }
}

TEST(Slip, ATypedKeyFiresWhileSlippedAndEndsTheSlip) {
    constexpr ScreenPoint on_7{60, 120}, gap{88, 120};
    Ticks t(slipping(10));
    t.rest(on_7, 7, 10);
    t.rest(gap, no_key, 2);
    EXPECT_TRUE(t.tick(gap, no_key, true));
    EXPECT_EQ(t.dwell().slipped_key(), no_key);
    EXPECT_EQ(t.rest(on_7, 7, 15), 0) << "the typed key restarted the count";
    EXPECT_TRUE(t.tick(on_7, 7));
}

TEST(Slip, WithRepeatOffASlipBackInTimeDoesNotReArmTheKey) {
    constexpr ScreenPoint on_7{60, 120}, gap{88, 120};
    Ticks t(slipping(10, 0, false));
    EXPECT_EQ(t.rest(on_7, 7, 16), 1);
    t.rest(gap, no_key, 10);
    EXPECT_EQ(t.dwell().slipped_key(), 7);
    EXPECT_EQ(t.rest(on_7, 7, 40), 0) << "back in time: still spent";
    t.rest(gap, no_key, 11);
    EXPECT_EQ(t.rest(on_7, 7, 16), 1) << "too late: a new rest";
}

// "c" and "<" lose what was typed: they take the clear dwell when it is the longer one, first
// and for every repeat. Other keys and typing do not wait for it.
TEST(ClearDwell, ClearAndBackspaceFireAndRepeatAfterItOthersAfterTheDwell) {
    const struct {
        int ticks, clear_ticks;
        KeyCode key;
        int length;
    } cases[] = {
        {16, 0, key_clear, 16},       {16, 40, key_clear, 40}, {16, 40, key_backspace, 40}, {16, 40, 7, 16},
        {16, 40, key_equals, 16},  // equals only computes
        {16, 8, key_clear, 16},    // below the dwell: the dwell
        {2, 200, key_backspace, 200},
    };
    for (const auto& c : cases) {
        Dwell::Rules rules = with(c.ticks);
        rules.clear_ticks = c.clear_ticks;
        Ticks t(rules);
        const auto what = testing::Message() << c.key << " with " << c.ticks << " and " << c.clear_ticks;
        for (int firing = 0; firing < 2; ++firing) {
            EXPECT_EQ(t.rest(on_5, c.key, c.length - 1), 0) << what;
            EXPECT_TRUE(t.tick(on_5, c.key)) << what;
        }
        t.rest(on_5, c.key, 3);
        EXPECT_TRUE(t.tick(on_5, c.key, true)) << what << ": typed keys do not wait";
    }
}

TEST(Progress, TheHoveredKeysOutlineShowsTheCountOnlyWithProgressOn) {
    for (const bool progress : {false, true}) {
        Dwell dwell({16, 0, true, progress});
        Face face;
        for (int tick = 0; tick < 8; ++tick) dwell.count(true, 7);
        dwell.show_progress(face, 7);
        const PixelRect top = face.control(face.key_labels(7)[1]).progress_part;
        EXPECT_EQ(top != PixelRect{}, progress);
        dwell.show_progress(face, no_key);
        dwell.clear_progress(face);
        for (const Control& c : face.controls()) EXPECT_EQ(c.progress_part, PixelRect{}) << c.name;
    }
}

}  // namespace
}  // namespace vitrino
