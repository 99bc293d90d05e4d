// The polling loop's timing: the fixed grid of ticks, and when the engine lets a back end
// stop ticking because no tick could change anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "base/tick_schedule.h"
#include "face/face.h"
#include "replay/session.h"

namespace vitrino {
namespace {

using namespace std::chrono_literals;
using TimePoint = TickSchedule::TimePoint;

const TimePoint start{1000s};

TEST(TickSchedule, SixteenTicksOnTimeTakeExactlyTheDwell) {
    TickSchedule schedule(start);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(schedule.next_due(), start + k * 50ms);
        schedule.ticked(schedule.next_due() + 3ms);  // each tick's own work
    }
    EXPECT_EQ(schedule.next_due() - start, 800ms);
}

TEST(TickSchedule, ALateTickKeepsTheGridAndAStallRestartsIt) {
    const struct {
        std::chrono::milliseconds late;
        std::chrono::milliseconds next_due;  // from the start, after the second tick came this late
    } cases[] = {
        {0ms, 100ms},
        {30ms, 100ms},   // the third tick is due on time all the same
        {120ms, 100ms},  // already overdue: caught up at once, then on the grid again
        {500ms, 100ms},
        {501ms, 50ms + 501ms + 50ms},  // a stall: a pause after the tick that ended it
        {10s, 50ms + 10s + 50ms},      // a suspended machine: no burst of 200 ticks
    };
    for (const auto& c : cases) {
        TickSchedule schedule(start);
        schedule.ticked(start);
        schedule.ticked(start + 50ms + c.late);
        EXPECT_EQ(schedule.next_due() - start, c.next_due) << c.late.count() << " ms late";
    }
}

TEST(TickSchedule, ARestartMakesTheNextTickDueAtOnce) {
    TickSchedule schedule(start);
    for (int k = 0; k < 5; ++k) schedule.ticked(schedule.next_due());
    const TimePoint woke = start + 7s + 13ms;
    schedule.restart(woke);
    EXPECT_EQ(schedule.next_due(), woke);
    schedule.ticked(woke);
    EXPECT_EQ(schedule.next_due(), woke + 50ms);
}

// Everything a tick can change that a user or a back end would see.
struct Seen {
    std::string display;
    KeyCode lit;
    std::optional<ControlRole> title_lit;
    bool help_close_lit, help_open;
    std::size_t commands;
    bool operator==(const Seen&) const = default;
};

Seen seen(ReplaySession& s) {
    return {s.calculator().display(),    s.calculator().face().lit_key(), s.lit_title_item(),
            s.platform().help_close_lit, s.platform().help_open,          s.platform().commands.size()};
}

Settings every_option() {
    Settings s;
    s.dwell_ticks = 4;
    s.tolerance_pixels = 5;
    s.repeat = false;
    s.title_dwell = true;
    s.progress = true;
    return s;
}

Settings typed_keys() {
    Settings s;
    s.keys = KeyReading::typed;
    return s;
}

Settings slip_grace() {
    Settings s;
    s.slip_ticks = 10;
    s.progress = true;
    return s;
}

TypedPress typed(char32_t c) { return {.character = c}; }

// Where the calculator stands after the steps, and whether it may stop ticking there.
struct Situation {
    const char* name;
    Settings settings;
    std::function<void(ReplaySession&)> steps;
    bool idle;
};

TEST(Idle, OnlyWhenNoTickCouldChangeAnything) {
    const auto run = [](const char* script) { return [script](ReplaySession& s) { s.run_command(script); }; };
    const Situation situations[] = {
        {"the pointer away, still", {}, run("point -100 -100 2"), true},
        {"every option on, the pointer away", every_option(), run("point -100 -100 2"), true},
        {"the pointer in the gap between 8 and 9", {}, run("point 108 100 2"), true},
        {"the pointer moved in the latest tick", {}, run("point -90 -100 1"), false},
        {"the pointer unknown", every_option(), run("pointer unknown 2"), true},
        {"the pointer gone unknown in the latest tick",
         {},
         [](ReplaySession& s) {
             s.run_command("hover 5 3");
             s.run_command("pointer unknown 1");
         },
         false},
        {"resting on a key", {}, run("hover 5 3"), false},
        {"on a key that fired, repeat on", {}, run("hover 5 16"), false},
        {"on a key that fired, repeat off", every_option(), run("hover 5 10"), false},
        {"after a key fired, the pointer away again",
         {},
         [](ReplaySession& s) {
             s.run_command("hover 5 16");
             s.run_command("point -100 -100 2");
         },
         true},
        // The key stays lit while its count is kept, even a count of none just after it fired,
        // and goes dark when the slip runs out.
        {"slipped off a key that just fired, the pointer resting beside it", slip_grace(),
         [](ReplaySession& s) {
             s.run_command("hover 7 16");
             s.run_command("point 54 100 2");
         },
         false},
        {"the slip run out, the pointer resting beside the key", slip_grace(),
         [](ReplaySession& s) {
             s.run_command("hover 7 16");
             s.run_command("point 54 100 11");
         },
         true},
        {"a title item's dwell counting", every_option(), run("title help 2"), false},
        {"a title item's dwell ignored with title dwell off", {}, run("title help 2"), true},
        {"the help window's close counting", every_option(),
         [](ReplaySession& s) {
             s.calculator().show_help();
             s.run_command("help-close 2");
         },
         false},
        {"\"?\" fired, the pointer resting on it", every_option(), run("title help 8"), true},
        {"a key typed, the next one pressed in the same tick",
         {},
         [](ReplaySession& s) {
             s.platform().press('1');
             s.platform().press('2');
             s.tick();
         },
         false},
        {"typed keys waiting in the queue", typed_keys(),
         [](ReplaySession& s) {
             s.tick();
             for (char32_t c : {U'1', U'2', U'3'}) s.calculator().key_typed(typed(c));
             s.tick();
         },
         false},
        {"the typed queue empty again", typed_keys(),
         [](ReplaySession& s) {
             s.run_command("type 12");
             s.tick();
         },
         true},
        {"the left button held on the title bar",
         {},
         [](ReplaySession& s) {
             s.tick();
             s.calculator().left_button_down({100, 20});
             s.tick();
         },
         false},
    };
    for (const Situation& situation : situations) {
        SCOPED_TRACE(situation.name);
        ReplaySession s(situation.settings);
        situation.steps(s);
        EXPECT_EQ(s.calculator().idle(), situation.idle);
        if (!s.calculator().idle()) continue;
        // The promise a back end relies on: two seconds of passes with nothing new change
        // nothing, not even what it would repaint.
        const Seen before = seen(s);
        s.calculator().changed_controls();
        for (int pass = 0; pass < 40; ++pass) s.calculator().polling_pass();
        EXPECT_EQ(seen(s), before);
        EXPECT_TRUE(s.calculator().changed_controls().empty());
        EXPECT_TRUE(s.calculator().idle());
    }
}

TEST(Idle, NotUntilAWindowMoveIsRemembered) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("vitrino-idle-test-" + std::to_string(std::random_device{}()));
    FakePlatform platform;
    platform.pointer = {-100, -100};
    All_vitrino engine(platform, {}, {.position_file = (folder / "vitrino.position").string()});
    engine.load();
    engine.polling_pass();
    engine.polling_pass();
    EXPECT_TRUE(engine.idle());
    platform.frame.corner.x = 300;
    engine.polling_pass();
    EXPECT_FALSE(engine.idle()) << "the move is kept once it has come to rest, a pass later";
    engine.polling_pass();
    EXPECT_TRUE(engine.idle());
    EXPECT_TRUE(fs::exists(folder / "vitrino.position"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vitrino
