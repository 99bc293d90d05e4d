// The face that appears under a resting pointer fires nothing by resting, keys and title items
// alike, until the pointer has moved: whichever way it appears, and only then. First the hold
// itself, told what the window does; then the calculator that tells it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "app/all_vitrino.h"
#include "hover/appearance_hold.h"
#include "replay/fake_platform.h"

namespace vitrino {

void PrintTo(const ScreenPoint& p, std::ostream* out);  // placement_test.cpp

namespace {

// A window whose outer rectangle runs from (100, 50) to (472, 485), one past its last pixel,
// a point on it, and one off it.
constexpr WindowFrame window = classic_frame({100, 50}, client_size);
constexpr ScreenPoint on_window{200, 200};
constexpr ScreenPoint away{-100, -100};

TEST(AppearanceHold, HoldsUntilThePointerMovesBeyondTheToleranceAndNotAgain) {
    const struct {
        int tolerance;
        ScreenPoint moved_to;
        bool held;
    } cases[] = {
        {0, {200, 200}, true},
        {0, {201, 200}, false},
        {3, {202, 198}, true},  // 2.8 px away: within, as the dwell measures it
        {3, {200, 204}, false},
    };
    for (const auto& c : cases) {
        AppearanceHold hold(c.tolerance);
        hold.appeared(on_window, window);
        EXPECT_TRUE(hold.holds(on_window));
        EXPECT_EQ(hold.holds(c.moved_to), c.held) << c.moved_to.x << ", " << c.moved_to.y;
        EXPECT_EQ(hold.holds(on_window), c.held) << "once moved, not held again until the face appears again";
    }
    EXPECT_FALSE(AppearanceHold(0).holds(on_window)) << "a face that has not appeared";
}

// The window's frame counts as the window. Each appearance replaces the one before.
TEST(AppearanceHold, OnlyAPointerOnTheWindowIsHeld) {
    const struct {
        ScreenPoint pointer;
        bool held;
    } cases[] = {
        {{100, 50}, true}, {{99, 200}, false}, {{471, 484}, true}, {{472, 200}, false},
        {{300, 50}, true}, {{200, 49}, false}, {{300, 484}, true}, {{200, 485}, false},
    };
    AppearanceHold hold(0);
    for (const auto& c : cases) {
        hold.appeared(c.pointer, window);
        EXPECT_EQ(hold.holds(c.pointer), c.held) << c.pointer.x << ", " << c.pointer.y;
    }
    // Beside the window, the pointer reaches a key only by moving, however little.
    AppearanceHold wide(50);
    wide.appeared({99, 200}, window);
    EXPECT_FALSE(wide.holds({140, 200}));
}

// The window's state at each tick tells when the face comes back, whoever brought it back.
TEST(AppearanceHold, AFaceFoundBackFromMinimisedAppearsUnderThePointerAsItRestsThen) {
    AppearanceHold hold(0);
    hold.appeared(away, window);  // opened with the pointer off it
    EXPECT_EQ(hold.came_back(true, on_window), std::nullopt) << "shown since it appeared";
    EXPECT_EQ(hold.came_back(false, on_window), std::nullopt) << "minimised";
    EXPECT_EQ(hold.came_back(true, {300, 300}), (ScreenPoint{300, 300})) << "back";
    EXPECT_EQ(hold.came_back(true, {300, 300}), std::nullopt) << "only once";
    // One that opened minimised has not appeared yet.
    AppearanceHold opened_minimised(0);
    EXPECT_EQ(opened_minimised.came_back(false, on_window), std::nullopt);
    EXPECT_EQ(opened_minimised.came_back(true, on_window), on_window);
}

// The window system may carry out the calculator's own request a few ticks later: the face
// appears where the pointer rested at the asking, and a pointer that has moved on since is
// not held.
TEST(AppearanceHold, AFaceAskedBackAppearsWhereThePointerRestedAtTheAsking) {
    const ScreenPoint asked_at{200, 200}, later{260, 300};
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "minimised and back between two ticks" : "seen minimised, and back a tick late");
        AppearanceHold hold(0);
        hold.appeared(away, window);
        if (!quick) hold.came_back(false, asked_at);
        hold.asked_back(asked_at);
        if (!quick) {
            EXPECT_EQ(hold.came_back(false, later), std::nullopt) << "not back yet";
        }
        EXPECT_EQ(hold.came_back(true, later), asked_at);
        hold.appeared(asked_at, window);
        EXPECT_FALSE(hold.holds(later));
        // The request is done with: the next time it comes back, it is under the pointer then.
        EXPECT_EQ(hold.came_back(false, later), std::nullopt);
        EXPECT_EQ(hold.came_back(true, later), later);
    }
    AppearanceHold still(0);
    still.appeared(away, window);
    still.asked_back(asked_at);
    still.appeared(*still.came_back(true, asked_at), window);
    EXPECT_TRUE(still.holds(asked_at)) << "a pointer still resting where it asked";
}

// The calculator, whose window's outer corner is at the screen's origin: key 5 (offsets 81,
// 180) and the middle of "X" (client 296, 24).
constexpr ScreenPoint key_5{35 + 81, 45 + 180};
constexpr ScreenPoint close_x{4 + 296, 30 + 24};

Settings with(int tolerance_pixels, bool title_dwell = false) {
    Settings s;
    s.tolerance_pixels = tolerance_pixels;
    s.title_dwell = title_dwell;
    return s;
}

struct Calculator {
    explicit Calculator(Settings settings = {}) : engine(platform, std::move(settings)) {}
    void passes(int count) {
        for (int i = 0; i < count; ++i) engine.polling_pass();
    }
    FakePlatform platform;
    All_vitrino engine;
};

// Each way the face comes back: what hides it, with the pointer away, and what brings it back,
// with the pointer resting on the window.
struct WayBack {
    const char* what;
    std::function<void(Calculator&)> hide, back;
};
const WayBack ways_back[] = {
    {"the first opening", [](Calculator&) {}, [](Calculator& c) { c.engine.load(); }},
    {"opened minimised, restored by the window system",
     [](Calculator& c) {
         c.platform.state = WindowState::minimised;
         c.engine.load();
         c.passes(1);
     },
     [](Calculator& c) { c.platform.state = WindowState::normal; }},
    {"minimised, restored by the window system",
     [](Calculator& c) {
         c.engine.load();
         c.engine.minimise();
         c.passes(1);
     },
     [](Calculator& c) { c.platform.state = WindowState::normal; }},
    {"the help window's close",
     [](Calculator& c) {
         c.engine.load();
         c.engine.show_help();
         c.passes(1);
     },
     [](Calculator& c) { c.engine.close_help(); }},
    {"a second start, minimised",
     [](Calculator& c) {
         c.engine.load();
         c.engine.minimise();
         c.passes(1);
     },
     [](Calculator& c) { c.engine.come_forward(); }},
    {"a second start, not minimised",
     [](Calculator& c) {
         c.engine.load();
         c.passes(1);
     },
     [](Calculator& c) { c.engine.come_forward(); }},
};

// The face hidden with the pointer away, and brought back with the pointer resting at `at`,
// or where the window system cannot tell.
void bring_back(Calculator& c, const WayBack& way, ScreenPoint at, bool pointer_known = true) {
    c.platform.pointer = away;
    way.hide(c);
    c.platform.pointer = at;
    c.platform.pointer_known = pointer_known;
    way.back(c);
}

TEST(Appearance, EachWayBackHoldsKeysUntilThePointerMoves) {
    for (const WayBack& way : ways_back) {
        SCOPED_TRACE(way.what);
        Calculator c;
        bring_back(c, way, key_5);
        c.passes(60);  // three seconds
        EXPECT_EQ(c.engine.display(), "0");
        EXPECT_EQ(c.engine.face().lit_key(), no_key);

        c.platform.pointer.x += 1;
        c.passes(15);
        EXPECT_EQ(c.engine.face().lit_key(), 5);
        EXPECT_EQ(c.engine.display(), "0");
        c.passes(1);
        EXPECT_EQ(c.engine.display(), "5") << "a full dwell after the move";
    }
}

TEST(Appearance, EachWayBackHoldsTitleItems) {
    for (const WayBack& way : ways_back) {
        SCOPED_TRACE(way.what);
        Calculator c(with(0, true));
        bring_back(c, way, close_x);
        c.passes(60);
        EXPECT_FALSE(c.platform.ending) << "\"X\" fired under the pointer it appeared under";
        c.platform.pointer.y += 1;
        c.passes(16);
        EXPECT_TRUE(c.platform.ending);
    }
}

// A pointer that the window system cannot place (XWayland, once it has left for a Wayland
// window) is on no window: a face that appears then holds nothing, and a pointer that goes
// unknown has left the face that held it.
TEST(Appearance, APointerThatCannotBePlacedIsNotHeld) {
    for (const WayBack& way : ways_back) {
        SCOPED_TRACE(way.what);
        Calculator c;
        bring_back(c, way, key_5, false);
        c.passes(5);
        c.platform.pointer_known = true;
        c.passes(16);
        EXPECT_EQ(c.engine.display(), "5");
    }
    Calculator c;
    c.platform.pointer = key_5;
    c.engine.load();
    c.passes(5);
    c.platform.pointer_known = false;
    c.passes(1);
    c.platform.pointer_known = true;
    c.passes(16);
    EXPECT_EQ(c.engine.display(), "5") << "held until the pointer went unknown";
}

// An item whose dwell was counting goes dark: nothing counts, and the calculator can wait.
TEST(Appearance, AHeldTitleItemIsNotLit) {
    Calculator c(with(0, true));
    c.platform.pointer = away;
    c.engine.load();
    c.platform.pointer = close_x;
    c.passes(10);
    ASSERT_EQ(c.engine.face().control(c.engine.face().index_of(ControlRole::close)).back, highlight_green);
    c.engine.come_forward();
    c.passes(1);
    EXPECT_EQ(c.engine.face().control(c.engine.face().index_of(ControlRole::close)).back, close_red);
    EXPECT_TRUE(c.engine.idle());
}

TEST(Appearance, MovementWithinTheToleranceIsStillRest) {
    Calculator c(with(3));
    c.platform.pointer = key_5;
    c.engine.load();
    c.platform.pointer = {key_5.x + 2, key_5.y - 2};  // 2.8 px away: within, as the dwell measures it
    c.passes(40);
    EXPECT_EQ(c.engine.display(), "0");
    c.platform.pointer = {key_5.x, key_5.y + 4};
    c.passes(40);
    EXPECT_NE(c.engine.display(), "0");
}

TEST(Appearance, TypedKeysStillWork) {
    Calculator c;
    c.platform.pointer = key_5;
    c.engine.load();
    c.platform.press('7');
    c.passes(1);
    EXPECT_EQ(c.engine.display(), "7");
}

// A pointer beside the window reaches a key only by moving; held, one that slid onto a key by
// less than the tolerance would have to move again.
TEST(Appearance, APointerBesideTheWindowIsNotHeld) {
    Calculator c(with(50));
    c.platform.pointer = {-1, 225};
    c.engine.load();
    c.passes(5);
    c.platform.pointer = {45, 225};  // on key 4, 46 px away
    c.passes(16);
    EXPECT_EQ(c.engine.display(), "4");
}

TEST(Appearance, ClosingTheHelpWindowOverAShownCalculatorHoldsNothing) {
    Calculator c;
    c.platform.pointer = away;
    c.engine.load();
    c.engine.show_help();
    c.passes(1);
    c.platform.state = WindowState::normal;  // back from the taskbar
    c.passes(1);
    c.platform.pointer = key_5;
    c.passes(16);
    ASSERT_EQ(c.engine.display(), "5");
    c.engine.close_help();
    c.passes(16);
    EXPECT_EQ(c.engine.display(), "55");
}

}  // namespace
}  // namespace vitrino
