// The settings that widen how the calculator is operated by hovering and typing, one group of
// tests per option; each group checks the rule where it is subtle and where it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "replay/session.h"

namespace vitrino {
namespace {

constexpr double key5_h = 81, key5_v = 180;  // the middle of key 5's hover rectangle

Settings with_title_dwell(int dwell_ticks = 16, int tolerance = 0) {
    Settings s;
    s.title_dwell = true;
    s.dwell_ticks = dwell_ticks;
    s.tolerance_pixels = tolerance;
    return s;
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

// The platform is told to play each sound in the tick that fires, and of nothing else: the
// ticks before a fire, typed keys and every tick with the sound off play nothing.
TEST(Sound, ThePlatformPlaysEachFireInItsOwnTick) {
    for (const bool on : {true, false}) {
        Settings settings;
        settings.sound = on;
        ReplaySession s(settings);
        s.move_to(key5_h, key5_v);
        std::vector<Commands> heard;
        for (int tick = 0; tick < 32; ++tick) {
            s.platform().commands.clear();
            s.tick();
            heard.push_back(s.platform().commands);
        }
        s.platform().commands.clear();
        s.type("3");
        EXPECT_EQ(s.calculator().display(), "553");
        EXPECT_EQ(s.platform().commands, Commands{}) << "typed";
        for (int tick = 0; tick < 32; ++tick) {
            const Commands expected = !on          ? Commands{}
                                      : tick == 15 ? Commands{"sound first"}
                                      : tick == 31 ? Commands{"sound repeat"}
                                                   : Commands{};
            EXPECT_EQ(heard[tick], expected) << "tick " << tick << (on ? " on" : " off");
        }
    }
}

}  // namespace
}  // namespace vitrino
