// The pause and the rest on the caption: when a rest on the caption completes, what the pause
// holds back and what it lets through, the paused look in every outline style and at every
// scale, and when a paused or minimised calculator may stop ticking.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pause/caption_rest.h"
#include "replay/session.h"
#include "shaping/region.h"

namespace vitrino {
namespace {

Settings with(bool pause, bool title_dwell, int dwell_ticks = 16) {
    Settings s;
    s.pause = pause;
    s.title_dwell = title_dwell;
    s.dwell_ticks = dwell_ticks;
    return s;
}

// One tick of a caption rest: where the pointer is, and what the window and the button do.
struct Step {
    int ticks;
    bool on_caption;
    bool shown = true;
    bool held = false;
    int moved_by = 0;  // pixels right of where the previous step stood
};

TEST(CaptionRest, CompletesAfterTwiceTheDwellOncePerRest) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        int completions;
    } cases[] = {
        {"twice the dwell, less one tick", {{7, true}}, 0},
        {"twice the dwell", {{8, true}}, 1},
        {"resting on, however long", {{100, true}}, 1},
        {"left and back: a new rest", {{8, true}, {1, false}, {8, true}}, 2},
        {"off the caption counts nothing", {{100, false}}, 0},
        {"a move within the caption, no tolerance, starts over", {{6, true}, {7, true, true, false, 1}}, 0},
        {"the button down holds the count, and it starts over", {{6, true}, {10, true, true, true}, {7, true}}, 0},
        {"after the button, a whole rest", {{6, true}, {1, true, true, true}, {8, true}}, 1},
        {"resting there as the window went does not count", {{3, true}, {100, true, false}}, 0},
        {"resting there as it went, then left and back", {{3, true}, {1, false, false}, {8, true, false}}, 1},
        {"arriving as the window went counts", {{3, false}, {8, true, false}}, 1},
        {"a rest that completed as the window went", {{8, true}, {100, true, false}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptionRest rest(4, 0);
        ScreenPoint at{100, 10};
        int completions = 0;
        for (const Step& step : c.steps) {
            at.x += step.moved_by;
            for (int k = 0; k < step.ticks; ++k) {
                // Off the caption is elsewhere on the screen.
                const ScreenPoint point = step.on_caption ? at : ScreenPoint{at.x, at.y + 500};
                completions += rest.tick(point, step.on_caption, step.shown, step.held);
            }
        }
        EXPECT_EQ(completions, c.completions);
    }
}

TEST(CaptionRest, FindsTheCaptionsVisiblePartWhereTheWindowLastWas) {
    const Face face;
    CaptionRest rest(16, 0);
    const ScreenPoint origin{200, 300};
    EXPECT_FALSE(rest.over_caption(face, {origin.x + 150, origin.y + 24})) << "never shown";
    rest.shown_at(origin);
    const struct {
        ClientPoint at;
        bool caption;
    } cases[] = {
        {{150, 24}, true},  {{49, 24}, true},   {{48, 24}, false},  // under "?"
        {{271, 24}, true},  {{272, 24}, false},                     // under the minimise picture
        {{150, 15}, false}, {{150, 16}, true},  {{150, 33}, false}, {{150, 60}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rest.over_caption(face, {origin.x + c.at.x, origin.y + c.at.y}), c.caption)
            << c.at.x << "," << c.at.y;
    }
    EXPECT_FALSE(rest.over_caption(face, {INT32_MIN, INT32_MIN})) << "a pointer the window system cannot place";
}

// The dashes lie on the outline's own pixels, in the other colour of the ink, and go again
// with the pause; the window's shape stays as it was.
TEST(PausedLook, DashesEveryOutlineInsideItsStrokeInEveryStyleAndScale) {
    for (const Outline outline : {Outline::dark, Outline::light, Outline::halo}) {
        for (const double scale : {0.5, 1.0, 1.5, 2.0, 4.0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(outline)) + " at " + std::to_string(scale));
            Face face(scale, outline);
            const Face before = face;
            const TwipsFrame frame = in_twips(classic_frame({}, face.client_area()));
            const auto region = window_region(face, frame, true, {});
            face.show_paused(true);
            EXPECT_EQ(face.control(face.index_of(ControlRole::title)).caption, paused_caption);
            for (KeyCode code = 0; code < key_count; ++code) {
                const auto& labels = face.key_labels(code);
                for (std::size_t k = 0; k < labels.size(); ++k) {
                    const Control& stroke = face.control(labels[k]);
                    if (k >= 4) {
                        EXPECT_TRUE(stroke.dash_parts.empty()) << "glyphs stay whole";
                        continue;
                    }
                    ASSERT_GE(stroke.dash_parts.size(), 2u) << stroke.name;
                    EXPECT_EQ(stroke.dash_colour, face.key_ink() == white ? black : white);
                    const PixelRect r = stroke.pixels();
                    for (const PixelRect& part : stroke.dash_parts) {
                        EXPECT_TRUE(part.left >= r.left && part.right <= r.right && part.top >= r.top &&
                                    part.bottom <= r.bottom && part.left < part.right && part.top < part.bottom)
                            << stroke.name;
                    }
                }
            }
            const auto paused_region = window_region(face, frame, true, {});
            EXPECT_EQ(paused_region.bounding, region.bounding);
            EXPECT_EQ(paused_region.input, region.input);
            face.show_paused(false);
            for (std::size_t i = 0; i < face.controls().size(); ++i) {
                EXPECT_EQ(face.control(i).caption, before.control(i).caption);
                EXPECT_TRUE(face.control(i).dash_parts.empty());
            }
        }
    }
}

TEST(PausedLook, ItsControlsAreRepaintedWhenThePauseStartsAndEnds) {
    ReplaySession s(with(true, false));
    s.calculator().changed_controls();
    s.run_command("press pause");
    const auto paused = s.calculator().changed_controls();
    const Face& face = s.calculator().face();
    // The title and every key's four outline strokes.
    EXPECT_EQ(paused.size(), 1 + 4 * static_cast<std::size_t>(key_count));
    s.run_command("press pause");
    EXPECT_EQ(s.calculator().changed_controls().size(), paused.size());
    EXPECT_NE(face.control(face.index_of(ControlRole::title)).caption, paused_caption);
}

TEST(Pause, TitleItemsFireNotByRestingButByAClick) {
    ReplaySession s(with(true, true));
    s.run_command("press pause");
    ASSERT_TRUE(s.calculator().paused());
    s.run_command("title close 64");
    s.run_command("title help 64");
    EXPECT_FALSE(s.platform().ending);
    EXPECT_FALSE(s.platform().help_open);
    EXPECT_EQ(s.lit_title_item(), std::nullopt);
    s.calculator().left_button_down({40, 24});
    s.calculator().left_button_up({40, 24});
    EXPECT_TRUE(s.platform().help_open) << "a click on \"?\"";
}

TEST(Pause, ADragByTheCaptionMovesTheWindowAndPausesNothing) {
    ReplaySession s(with(true, false));
    s.run_command("title caption 1");
    s.calculator().left_button_down({150, 24});
    s.platform().commands.clear();
    for (int k = 0; k < 40; ++k) {
        s.calculator().pointer_moved(left_button, {150 + k % 2, 24});
        s.tick();
    }
    s.calculator().left_button_up({150, 24});
    EXPECT_FALSE(s.calculator().paused());
    EXPECT_FALSE(s.platform().commands.empty()) << "the window moved";
}

TEST(Pause, WithoutItThePauseKeyIsNotReadAndTheCaptionDoesNothing) {
    for (const KeyReading keys : {KeyReading::classic, KeyReading::typed}) {
        Settings off;
        off.keys = keys;
        ReplaySession plain(off), pressed(off);
        plain.tick();
        plain.tick();
        pressed.run_command("press pause");
        EXPECT_EQ(pressed.platform().key_queries, plain.platform().key_queries);
        pressed.run_command("title caption 64");
        pressed.run_command("hover 7 16");
        EXPECT_EQ(pressed.calculator().display(), "7");
        EXPECT_EQ(pressed.calculator().face().control(pressed.calculator().face().index_of(ControlRole::title)).back,
                  title_blue);
    }
}

// A back end waits while idle; a rest on the caption, or where it was, must keep it ticking,
// and a paused calculator with the pointer on a key has nothing to count.
TEST(Pause, IdleOnlyWhileNoCaptionRestCounts) {
    const struct {
        const char* name;
        Settings settings;
        std::vector<std::string> commands;
        bool idle;
    } cases[] = {
        {"paused, resting on a key", with(true, false), {"press pause", "hover 7 3"}, true},
        {"a rest on the caption counting", with(true, false), {"title caption 3"}, false},
        {"paused by the caption, resting on", with(true, false), {"title caption 40"}, true},
        {"minimised, a rest where the caption was counting", with(false, true), {"minimise", "title caption 3"}, false},
        {"minimised without title dwell", with(true, false), {"minimise", "title caption 3"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReplaySession s(c.settings);
        s.run_command("point -100 -100 2");
        for (const std::string& command : c.commands) s.run_command(command);
        EXPECT_EQ(s.calculator().idle(), c.idle);
    }
}

TEST(BackByCaption, ThePollingLoopBringsTheCalculatorBackAfterTwiceTheDwell) {
    ReplaySession s(with(false, true, 4));
    s.run_command("title caption 1");
    s.run_command("minimise");
    s.run_command("point -100 -100 1");
    s.run_command("title caption 0");
    int passes = 0;
    while (s.platform().state == WindowState::minimised && passes < 100) {
        ASSERT_FALSE(s.calculator().idle() && passes > 0) << "gone idle after " << passes << " passes";
        s.calculator().polling_pass();
        ++passes;
    }
    EXPECT_EQ(passes, 8);
    // Back under the resting pointer: the caption's title items and keys fire nothing yet.
    for (int k = 0; k < 40; ++k) s.calculator().polling_pass();
    EXPECT_EQ(s.platform().state, WindowState::normal);
    EXPECT_EQ(s.lit_title_item(), std::nullopt);
}

// Windows parks a minimised window far off the screen at once, in the very tick whose rest on
// "_" minimised it: where the caption was is where it was before.
TEST(BackByCaption, WhereTheCaptionWasBeforeTheWindowSystemParkedTheWindow) {
    struct ParkingPlatform : FakePlatform {
        void set_window_state(WindowState s) override {
            FakePlatform::set_window_state(s);
            frame.corner = s == WindowState::minimised ? ScreenPoint{-32000, -32000} : ScreenPoint{};
        }
    } platform;
    All_vitrino calculator(platform, with(false, true, 4));
    calculator.load();
    const auto rest_at = [&](ClientPoint at, int ticks) {
        platform.pointer = {at.x + 4, at.y + 30};
        for (int k = 0; k < ticks; ++k) calculator.mousemotion();
    };
    rest_at({280, 24}, 4);  // "_"
    ASSERT_EQ(platform.state, WindowState::minimised);
    rest_at({150, 24}, 8);
    EXPECT_EQ(platform.state, WindowState::normal);
}

}  // namespace
}  // namespace vitrino
