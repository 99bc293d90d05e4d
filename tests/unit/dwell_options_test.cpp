// The settings that widen how the calculator is operated by hovering and typing, one group of
// tests per option; each group checks the rule where it is subtle and where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "app/help_window.h"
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

Settings with_title_dwell(int dwell_ticks = 16, int tolerance = 0) {
    Settings s;
    s.title_dwell = true;
    s.dwell_ticks = dwell_ticks;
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
    EXPECT_EQ(s.calculator().display(), "787") << "back under the resting pointer, which it holds until it moves";
    s.move_to(26, 100);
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

using Commands = std::vector<std::string>;

Colour back_of(ReplaySession& s, ControlRole role) {
    const Face& face = s.calculator().face();
    return face.control(face.index_of(role)).back;
}

// Each item fires by resting on it with what a click on it runs; minimise never does.
TEST(TitleDwell, HelpAndXFireAfterTheDwellAsAClickWouldAndMinimiseNever) {
    const struct {
        const char* item;
        Commands commands;
    } cases[] = {
        {"help", {"state minimised", "help"}},
        {"close", {"topmost off", "end"}},
        {"minimise", {}},
    };
    for (const auto& c : cases) {
        ReplaySession s(with_title_dwell());
        s.platform().commands.clear();
        s.run_command(std::string("title ") + c.item + " 15");
        EXPECT_TRUE(s.platform().commands.empty()) << c.item;
        s.run_command(std::string("title ") + c.item + " 1");
        EXPECT_EQ(s.platform().commands, c.commands) << c.item;
    }
}

TEST(TitleDwell, AnItemIsLitGreenWhileItsDwellCountsAndRepaintedWhenThatChanges) {
    ReplaySession s(with_title_dwell());
    const std::size_t close = s.calculator().face().index_of(ControlRole::close);
    s.run_command("title close 1");
    EXPECT_EQ(back_of(s, ControlRole::close), highlight_green);
    EXPECT_EQ(back_of(s, ControlRole::help), title_blue);
    auto changed = s.calculator().changed_controls();
    EXPECT_EQ(std::vector<std::size_t>(changed.begin(), changed.end()), std::vector<std::size_t>{close});
    s.run_command("title close 5");
    EXPECT_TRUE(s.calculator().changed_controls().empty());
    s.run_command("point 54 100 1");  // away, between two keys
    EXPECT_EQ(back_of(s, ControlRole::close), close_red);
    changed = s.calculator().changed_controls();
    EXPECT_EQ(std::vector<std::size_t>(changed.begin(), changed.end()), std::vector<std::size_t>{close});
}

TEST(TitleDwell, WithoutItRestingOnTheTitleBarDoesNothing) {
    ReplaySession s;
    s.platform().commands.clear();
    for (const char* item : {"help", "close", "minimise"}) s.run_command(std::string("title ") + item + " 100");
    s.calculator().show_help();  // the help window is open, and the calculator minimised
    s.run_command("help-close 100");
    EXPECT_EQ(s.platform().commands, (Commands{"state minimised", "help"}));
    EXPECT_EQ(back_of(s, ControlRole::help), title_blue);
    EXPECT_EQ(back_of(s, ControlRole::close), close_red);
}

// The way back for a user who cannot click: "?" minimises the calculator, and the help
// window's "close", rested on, restores it.
TEST(TitleDwell, TheHelpWindowsCloseIsLitAndFiresWhileTheCalculatorIsMinimised) {
    ReplaySession s(with_title_dwell());
    s.run_command("title help 16");
    ASSERT_EQ(s.platform().state, WindowState::minimised);
    s.run_command("help-close 15");
    EXPECT_TRUE(s.platform().help_close_lit);
    EXPECT_TRUE(s.platform().help_open);
    s.run_command("help-close 1");
    EXPECT_FALSE(s.platform().help_open);
    EXPECT_EQ(s.platform().state, WindowState::normal);
    EXPECT_FALSE(s.platform().help_close_lit);
    // A minimised help window cannot be rested on.
    s.run_command("title help 16");
    s.platform().help_minimised = true;
    s.run_command("help-close 40");
    EXPECT_TRUE(s.platform().help_open);
    EXPECT_FALSE(s.platform().help_close_lit);
}

// Where the window system does not minimise at once, or at all, the pointer stays on "?".
TEST(TitleDwell, AnItemFiresOncePerRestAndAgainOnlyAfterThePointerHasLeftIt) {
    ReplaySession s(with_title_dwell());
    s.run_command("title help 16");
    s.platform().state = WindowState::normal;
    s.run_command("title help 100");
    s.run_command("point 10 9 40");  // moving within "?" is no leaving
    EXPECT_EQ(std::count(s.platform().commands.begin(), s.platform().commands.end(), "help"), 1);
    EXPECT_EQ(back_of(s, ControlRole::help), title_blue) << "spent: not counting, not lit";
    s.run_command("point 54 100 1");
    s.run_command("title help 16");
    EXPECT_EQ(std::count(s.platform().commands.begin(), s.platform().commands.end(), "help"), 2);
}

TEST(TitleDwell, CountsWithTheKeysDwellAndTolerance) {
    ReplaySession s(with_title_dwell(5, 3));
    s.run_command("point 263 9 2");  // on "X"
    s.run_command("point 265 10 2");
    s.run_command("point 261 7 1");  // 2.8 px from where the rest began
    EXPECT_TRUE(s.platform().ending);
    ReplaySession strict(with_title_dwell(5, 0));
    strict.run_command("point 263 9 2");
    strict.run_command("point 265 10 2");
    strict.run_command("point 261 7 1");
    EXPECT_FALSE(strict.platform().ending);
}

// The calculator stays above the help window: where both lie under the pointer, its item wins.
TEST(TitleDwell, TheCalculatorsItemsComeBeforeTheHelpWindowBelowThem) {
    ReplaySession s(with_title_dwell());
    s.calculator().show_help();
    s.platform().state = WindowState::normal;  // restored from the taskbar
    const PixelRect button = help_close_button().pixels();
    // The help window placed so that its "close" lies under "X" (client 296, 24 of a window at
    // 0, 0 whose client area starts 4 px right of and 30 px below its corner).
    s.platform().help_origin = {4 + 296 - (button.left + 5), 30 + 24 - (button.top + 5)};
    s.run_command("title close 15");
    EXPECT_EQ(s.lit_title_item(), DwellItem::close);
    EXPECT_FALSE(s.platform().help_close_lit);
    s.platform().state = WindowState::minimised;
    s.run_command("title close 1");
    EXPECT_EQ(s.lit_title_item(), DwellItem::help_close) << "under a minimised calculator, the help window's";
}

using Pixel = std::pair<int, int>;

// The key's outline box: from its left stroke's top to its top stroke's right end.
PixelRect outline_box(const Face& face, KeyCode code) {
    const PixelRect left = face.control(face.key_labels(code)[0]).pixels();
    const PixelRect top = face.control(face.key_labels(code)[1]).pixels();
    return {left.left, left.top, top.right, left.bottom};
}

// The box's border pixels, clockwise from the top-left corner.
std::vector<Pixel> clockwise_border(const PixelRect& b) {
    std::vector<Pixel> path;
    for (int x = b.left; x < b.right; ++x) path.push_back({x, b.top});
    for (int y = b.top + 1; y < b.bottom; ++y) path.push_back({b.right - 1, y});
    for (int x = b.right - 2; x >= b.left; --x) path.push_back({x, b.bottom - 1});
    for (int y = b.bottom - 2; y > b.top; --y) path.push_back({b.left, y});
    return path;
}

// What a painter shows: every visible control in face order, its back colour and then its
// progress part in green over it.
std::map<Pixel, Colour> painted(const Face& face) {
    std::map<Pixel, Colour> canvas;
    for (const Control& c : face.controls()) {
        if (!c.visible) continue;
        const PixelRect r = c.pixels(), g = c.progress_part;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) canvas[{x, y}] = c.back;
        for (int y = g.top; y < g.bottom; ++y)
            for (int x = g.left; x < g.right; ++x) canvas[{x, y}] = highlight_green;
    }
    return canvas;
}

// The green part of the outline runs clockwise from the top-left corner over ticks/dwell of
// the border, as a painter draws the strokes one over another; it stays within the strokes,
// so the window's shape never changes, and the glyph stays lit.
TEST(Progress, TheOutlineShowsTheDwellsShareClockwiseFromTheTopLeftCorner) {
    for (KeyCode code : {KeyCode{7}, KeyCode{key_backspace}, KeyCode{key_multiply}}) {
        for (const auto& [ticks, dwell] :
             {std::pair{0, 16}, {1, 16}, {8, 16}, {15, 16}, {16, 16}, {1, 2}, {1, 3}, {199, 200}}) {
            Face face;
            face.set_key_colour(code, highlight_green);
            face.show_progress(code, ticks, dwell);
            const PixelRect box = outline_box(face, code);
            const std::vector<Pixel> path = clockwise_border(box);
            const std::size_t lit = path.size() * static_cast<std::size_t>(ticks) / static_cast<std::size_t>(dwell);
            const std::set<Pixel> expected(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(lit));
            const auto canvas = painted(face);
            std::set<Pixel> green;
            for (const Pixel& p : path) {
                if (canvas.at(p) == highlight_green) green.insert(p);
            }
            EXPECT_EQ(green, expected) << code << ": " << ticks << " of " << dwell;
            for (std::size_t i = 0; i < face.controls().size(); ++i) {
                const Control& c = face.control(i);
                const PixelRect g = c.progress_part;
                if (g == PixelRect{}) continue;
                const PixelRect r = c.pixels();
                EXPECT_TRUE(g.left >= r.left && g.right <= r.right && g.top >= r.top && g.bottom <= r.bottom) << c.name;
            }
            EXPECT_EQ(face.lit_key(), code);
            EXPECT_EQ(face.control(face.key_labels(code).back()).back, highlight_green);
        }
    }
}

TEST(Progress, EachTickRepaintsOnlyTheStrokesWhoseGreenPartGrew) {
    Settings on;
    on.progress = true;
    ReplaySession s(on);
    const auto& five = s.calculator().face().key_labels(5);
    const std::vector<std::size_t> glyph(five.begin() + 4, five.end());
    std::vector<std::size_t> glyph_and_top = glyph;
    glyph_and_top.insert(glyph_and_top.begin(), five[1]);
    s.move_to(key5_h, key5_v);
    s.tick();
    auto changed = s.calculator().changed_controls();
    EXPECT_EQ(std::vector<std::size_t>(changed.begin(), changed.end()), glyph_and_top)
        << "lit: the glyph, and the first pixels of the outline's top";
    for (int tick = 2; tick <= 15; ++tick) {
        s.tick();
        changed = s.calculator().changed_controls();
        ASSERT_FALSE(changed.empty()) << tick;
        ASSERT_LE(changed.size(), 2u) << tick;
        for (std::size_t i : changed) {
            EXPECT_TRUE(std::find(five.begin(), five.begin() + 4, i) != five.begin() + 4) << tick;
        }
    }
    EXPECT_EQ(s.outline_progress(), (std::pair{225, 240}));
    s.tick();
    EXPECT_EQ(s.calculator().display(), "5");
    EXPECT_EQ(s.outline_progress(), (std::pair{0, 240})) << "fired: the count starts over";
    s.calculator().changed_controls();
    s.move_to(54, 100);  // between keys
    s.tick();
    changed = s.calculator().changed_controls();
    EXPECT_EQ(std::vector<std::size_t>(changed.begin(), changed.end()), glyph) << "the glyph goes dark";
    for (const Control& c : s.calculator().face().controls()) EXPECT_EQ(c.progress_part, PixelRect{}) << c.name;
}

TEST(Progress, WithoutItNoKeyShowsAnyAndTheWholeKeyIsLit) {
    ReplaySession s;
    s.move_to(key5_h, key5_v);
    s.rest_for(10);
    for (const Control& c : s.calculator().face().controls()) EXPECT_EQ(c.progress_part, PixelRect{}) << c.name;
    for (std::size_t i : s.calculator().face().key_labels(5)) {
        EXPECT_EQ(s.calculator().face().control(i).back, highlight_green);
    }
}

}  // namespace
}  // namespace vitrino
