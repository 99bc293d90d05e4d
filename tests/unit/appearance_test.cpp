// The face that appears under a resting pointer fires nothing by resting, keys and title items
// alike, until the pointer has moved: whichever way it appears, and only then.
#include <gtest/gtest.h>

#include <functional>

#include "app/all_vitrino.h"
#include "replay/fake_platform.h"

namespace vitrino {
namespace {

// Of a window whose outer corner is at the screen's origin: key 5 (offsets 81, 180), the
// middle of "X" (client 296, 24), and a pointer just left of the window.
constexpr ScreenPoint key_5{35 + 81, 45 + 180};
constexpr ScreenPoint close_x{4 + 296, 30 + 24};
constexpr ScreenPoint away{-100, -100};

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

TEST(Appearance, EachWayBackHoldsKeysUntilThePointerMoves) {
    for (const WayBack& way : ways_back) {
        SCOPED_TRACE(way.what);
        Calculator c;
        c.platform.pointer = away;
        way.hide(c);
        c.platform.pointer = key_5;
        way.back(c);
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
        c.platform.pointer = away;
        way.hide(c);
        c.platform.pointer = close_x;
        way.back(c);
        c.passes(60);
        EXPECT_FALSE(c.platform.ending) << "\"X\" fired under the pointer it appeared under";
        c.platform.pointer.y += 1;
        c.passes(16);
        EXPECT_TRUE(c.platform.ending);
    }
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
