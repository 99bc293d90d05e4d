// The run loop's policy, over a fake waiting on a fake clock: which sleeps and waits it asks
// for and in which order, when the grid starts again, what keeps it from waiting, and how the
// extra sources take part. Each log line is "what @ milliseconds from the start".
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "loop/run_loop.h"

namespace vitrino {
namespace {

using namespace std::chrono_literals;
using TimePoint = TickSchedule::TimePoint;
using Log = std::vector<std::string>;

const TimePoint start{1000s};

long long at(TimePoint t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t - start).count(); }

// What comes while the loop waits, `at` milliseconds from the start: an event or a source's
// readiness (`source` its index), or something that `happens` with nothing to wake the wait
// (the pointer warped, a source's work come up).
struct Coming {
    long long at;
    Woke woke;
    std::size_t source = 0;
    std::function<void()> happens = nullptr;
};

class FakeWaiting final : public Waiting {
public:
    explicit FakeWaiting(Log& log) : log_(log) {}

    TimePoint now() override { return now_; }
    bool sleep_until(TimePoint deadline) override {
        now_ = std::max(now_, deadline);
        return true;
    }
    bool wakes_on_motion() const override { return wakes_on_motion_; }
    bool take_events_came() override { return std::exchange(events_came_, false); }
    Woke wait(std::span<SourceWaits> sources, std::chrono::milliseconds longest) override {
        log_.push_back("wait " + std::to_string(longest.count()) + " @ " + std::to_string(at(now_)));
        const TimePoint until = now_ + longest;
        while (!coming_.empty() && start + std::chrono::milliseconds(coming_.front().at) <= until) {
            const Coming next = coming_.front();
            coming_.pop_front();
            now_ = std::max(now_, start + std::chrono::milliseconds(next.at));
            if (next.happens) {
                next.happens();
                continue;
            }
            if (next.woke == Woke::source) sources[next.source].ready = true;
            return next.woke;
        }
        now_ = until;
        return Woke::timeout;
    }
    std::optional<ScreenPoint> pointer() override {
        log_.push_back("look @ " + std::to_string(at(now_)));
        return pointer_;
    }

    TimePoint now_ = start;
    bool wakes_on_motion_ = true;
    bool events_came_ = false;
    std::optional<ScreenPoint> pointer_ = ScreenPoint{5, 5};
    std::deque<Coming> coming_;

private:
    Log& log_;
};

// Passes until `passes` have run; each may take time, see an event, or leave work behind.
class FakeBody final : public LoopBody {
public:
    FakeBody(Log& log, FakeWaiting& waiting, int passes) : log_(log), waiting_(waiting), passes_left_(passes) {}

    bool pass() override {
        log_.push_back("pass @ " + std::to_string(at(waiting_.now_)));
        seen_ = waiting_.pointer_;  // the pass asks where the pointer is
        if (during_pass) during_pass();
        waiting_.now_ += work;
        return --passes_left_ > 0;
    }
    bool idle() const override { return idle_; }
    std::optional<ScreenPoint> pointer_seen() const override { return seen_; }

    bool idle_ = true;
    std::optional<ScreenPoint> seen_ = ScreenPoint{5, 5};
    std::chrono::milliseconds work{0};
    std::function<void()> during_pass;

private:
    Log& log_;
    FakeWaiting& waiting_;
    int passes_left_;
};

class FakeSource final : public ExtraSource {
public:
    FakeSource(Log& log, FakeWaiting& waiting) : log_(log), waiting_(waiting) {}

    void prepare(SourceWaits& waits, TimePoint) override {
        waits.fds.push_back({.fd = 7, .events = 1});
        waits.deadline = deadline;
    }
    bool work_pending() const override { return pending; }
    void dispatch(const SourceWaits& waits, TimePoint) override {
        log_.push_back(std::string(waits.ready ? "dispatch ready" : "dispatch") + " @ " +
                       std::to_string(at(waiting_.now_)));
        if (waits.ready) deadline.reset();
    }

    bool pending = false;
    std::optional<TimePoint> deadline;

private:
    Log& log_;
    FakeWaiting& waiting_;
};

struct Loop {
    explicit Loop(int passes) : waiting(log), body(log, waiting, passes) {}
    Log run(std::vector<ExtraSource*> sources = {}) {
        run_loop(body, waiting, sources);
        return log;
    }
    Log log;
    FakeWaiting waiting;
    FakeBody body;
};

TEST(RunLoop, TicksOnTheGridWhileTheBodyIsBusyHoweverLongEachPassTakes) {
    Loop loop(4);
    loop.body.idle_ = false;
    loop.body.work = 20ms;
    EXPECT_EQ(loop.run(), (Log{"pass @ 0", "pass @ 50", "pass @ 100", "pass @ 150"}));
}

TEST(RunLoop, NeverWaitsWhereNothingWakesItWhenThePointerMoves) {
    Loop loop(3);
    loop.waiting.wakes_on_motion_ = false;
    EXPECT_EQ(loop.run(), (Log{"pass @ 0", "pass @ 50", "pass @ 100"}));
}

TEST(RunLoop, AnIdleLookThatFindsThePointerWhereItWasWaitsAgainWithoutAPass) {
    // Known before and after, unknown to the window system (XWayland, the pointer gone to a
    // Wayland window) after, or before: each change is seen at the next look, none is missed.
    const std::optional<ScreenPoint> on_key = ScreenPoint{40, 60}, unknown;
    const struct {
        std::optional<ScreenPoint> before, after;
    } cases[] = {{ScreenPoint{5, 5}, on_key}, {ScreenPoint{5, 5}, unknown}, {unknown, on_key}};
    for (const auto& c : cases) {
        Loop loop(2);
        loop.waiting.pointer_ = c.before;
        // Warped at 1.2 s: no event says so, the look at 1.5 s sees it, and the grid starts there.
        loop.waiting.coming_ = {{1200, Woke::timeout, 0, [&] { loop.waiting.pointer_ = c.after; }}};
        EXPECT_EQ(loop.run(), (Log{"pass @ 0", "wait 500 @ 0", "look @ 500", "wait 500 @ 500", "look @ 1000",
                                   "wait 500 @ 1000", "look @ 1500", "pass @ 1500"}));
    }
}

TEST(RunLoop, AnEventEndsTheWaitAndTheGridStartsWhereItCame) {
    Loop loop(3);
    loop.waiting.coming_ = {{130, Woke::event}};
    // The first pass leaves the body idle, the event at 130 brings the second, and the third
    // follows a pause later on the new grid.
    loop.body.during_pass = [&] { loop.body.idle_ = loop.log.size() == 1; };
    EXPECT_EQ(loop.run(), (Log{"pass @ 0", "wait 500 @ 0", "pass @ 130", "pass @ 180"}));
}

TEST(RunLoop, AnEventDuringAPassOrABusyBodyMeansTheNextTickBeforeAnyWait) {
    for (const bool event : {true, false}) {
        Loop loop(3);
        loop.waiting.coming_ = {{300, Woke::event}};
        // The first pass sees an event, or leaves the body busy; the second leaves it idle.
        loop.body.during_pass = [&] {
            const bool first = loop.log.size() == 1;
            loop.waiting.events_came_ = event && first;
            loop.body.idle_ = event || !first;
        };
        EXPECT_EQ(loop.run(), (Log{"pass @ 0", "pass @ 50", "wait 500 @ 50", "pass @ 300"})) << "event " << event;
    }
}

TEST(RunLoop, AFailedWaitIsNotRepeatedAndKeepsTheGrid) {
    Loop loop(3);
    loop.waiting.coming_ = {{0, Woke::failed}, {50, Woke::failed}};
    EXPECT_EQ(loop.run(), (Log{"pass @ 0", "wait 500 @ 0", "pass @ 50", "wait 500 @ 50", "pass @ 100"}));
}

TEST(RunLoop, ASourceWithWorkPendingKeepsTheLoopFromWaitingAndEndsAnIdleWait) {
    Loop loop(4);
    FakeSource source(loop.log, loop.waiting);
    source.pending = true;
    // Its work is done in the second pass; new work comes up during the wait that follows,
    // with nothing to wake it, and is taken up at the next idle look.
    loop.body.during_pass = [&] { source.pending = loop.log.size() < 3; };
    loop.waiting.coming_ = {{700, Woke::timeout, 0, [&] { source.pending = true; }}, {1200, Woke::event}};
    EXPECT_EQ(loop.run({&source}), (Log{"dispatch @ 0", "pass @ 0", "dispatch @ 50", "pass @ 50", "wait 500 @ 50",
                                        "look @ 550", "wait 500 @ 550", "look @ 1050", "dispatch @ 1050", "pass @ 1050",
                                        "wait 500 @ 1050", "dispatch @ 1200", "pass @ 1200"}));
}

TEST(RunLoop, ASourceEndsTheWaitAndIsDispatchedReadyOnceBeforeThePass) {
    Loop loop(3);
    FakeSource source(loop.log, loop.waiting);
    loop.waiting.coming_ = {{300, Woke::source, 0}, {420, Woke::event}};
    EXPECT_EQ(loop.run({&source}), (Log{"dispatch @ 0", "pass @ 0", "wait 500 @ 0", "dispatch ready @ 300",
                                        "pass @ 300", "wait 500 @ 300", "dispatch @ 420", "pass @ 420"}));
}

TEST(RunLoop, ASourcesDeadlineShortensTheWaitAndBringsAPassWhenItComes) {
    Loop loop(2);
    FakeSource source(loop.log, loop.waiting);
    source.deadline = start + 1200ms + 300us;  // waited for in whole milliseconds, rounded up
    EXPECT_EQ(loop.run({&source}), (Log{"dispatch @ 0", "pass @ 0", "wait 500 @ 0", "look @ 500", "wait 500 @ 500",
                                        "look @ 1000", "wait 201 @ 1000", "dispatch ready @ 1201", "pass @ 1201"}));
}

}  // namespace
}  // namespace vitrino
