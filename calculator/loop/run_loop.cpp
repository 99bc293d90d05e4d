// The ticks lie on the schedule's fixed grid. After a pass that left the body idle, with no
// event come during it and no source's work pending, the loop waits. The wait ends at the
// latest after idle_poll (or at a source's deadline); then the idle look asks only where the
// pointer is, and while it is where the pass before the wait saw it, the loop waits again
// without a pass: every other change (a key, the window's state or place, the help window,
// the screen) comes as an event. After a wait the grid starts again, so that the tick that
// sees the pointer arrive is the first of its dwell.
#include "loop/run_loop.h"

#include <algorithm>
#include <vector>

namespace vitrino {
namespace {

using TimePoint = TickSchedule::TimePoint;

bool work_pending(std::span<ExtraSource* const> sources) {
    return std::ranges::any_of(sources, [](const ExtraSource* source) { return source->work_pending(); });
}

// Asks each source what it waits on; the wait lasts until the next idle look, or the
// earliest of the sources' deadlines.
std::chrono::milliseconds prepare(std::span<ExtraSource* const> sources, std::span<SourceWaits> waits, TimePoint now) {
    std::chrono::milliseconds longest = idle_poll;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        waits[i] = {};
        sources[i]->prepare(waits[i], now);
        if (!waits[i].deadline) continue;
        const auto left = std::max(*waits[i].deadline - now, TickSchedule::Clock::duration::zero());
        longest = std::min(longest, std::chrono::ceil<std::chrono::milliseconds>(left));
    }
    return longest;
}

// Marks ready the sources whose deadline has come; true if one has.
bool deadlines_came(std::span<SourceWaits> waits, TimePoint now) {
    bool came = false;
    for (SourceWaits& source : waits) {
        if (source.deadline && now >= *source.deadline) source.ready = came = true;
    }
    return came;
}

// Waits while nothing can change; true once it has waited, so that the grid starts again.
bool wait_while_idle(const LoopBody& body, Waiting& waiting, std::span<ExtraSource* const> sources,
                     std::span<SourceWaits> waits) {
    const std::optional<ScreenPoint> seen = body.pointer_seen();
    for (;;) {
        const Woke woke = waiting.wait(waits, prepare(sources, waits, waiting.now()));
        // A wait that fails at once is not repeated: the ticks go on as on a grid.
        if (woke == Woke::failed) return false;
        if (deadlines_came(waits, waiting.now()) || woke != Woke::timeout) return true;
        if (waiting.pointer() != seen || work_pending(sources)) return true;
    }
}

}  // namespace

void run_loop(LoopBody& body, Waiting& waiting, std::span<ExtraSource* const> sources) {
    std::vector<SourceWaits> waits(sources.size());
    TickSchedule schedule(waiting.now());
    for (;;) {
        if (!waiting.sleep_until(schedule.next_due())) return;
        const TimePoint now = waiting.now();
        schedule.ticked(now);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            sources[i]->dispatch(waits[i], now);
            waits[i].ready = false;
        }
        if (!body.pass()) return;
        // An event that came during the pass may have come after the keyboard scan (a key
        // pressed as the tick ran) or moved the window under a still pointer: the next tick
        // must see it before anything waits. Without raw motion nothing would wake the program
        // when the pointer comes: it ticks on.
        const bool events_came = waiting.take_events_came();
        if (!waiting.wakes_on_motion() || events_came || !body.idle() || work_pending(sources)) continue;
        if (wait_while_idle(body, waiting, sources, waits)) schedule.restart(waiting.now());
    }
}

}  // namespace vitrino
