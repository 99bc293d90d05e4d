// When the polling ticks are due. They lie on a fixed grid, start + k x polling_pause, so that
// the dwell's 16 ticks take 0.800 s whatever each tick's own work costs: a back end sleeps to
// next_due() as to an absolute deadline, and a tick that comes late does not shift the ones
// after it. The schedule only does arithmetic on a clock's readings; it never reads a clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace vitrino {

// The pause between polling ticks. The dwell is counted in ticks, so this sets how long the
// pointer rests on a key before it fires: 16 ticks, 0.8 s, unless set otherwise.
inline constexpr std::chrono::milliseconds polling_pause{50};

// The longest an idle calculator goes without looking at the pointer itself. A pointer that
// another program warps sends no raw motion event to wake it, so it is seen up to this late.
inline constexpr std::chrono::milliseconds idle_poll{500};

class TickSchedule {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // A tick this late follows a stall (a suspended machine, a stopped process): the grid
    // starts again where the tick ran instead of catching up in a burst. Shorter lateness is
    // caught up, so that a busy moment does not stretch the dwell. Below a default dwell, so
    // that a catch-up cannot fire a key twice in a row at that dwell.
    static constexpr std::chrono::milliseconds stall_limit{500};

    // The first tick is due at `start`.
    explicit TickSchedule(TimePoint start) : start_(start) {}

    // The grid starts again at `now`, as after an idle wait: the next tick is due at once.
    void restart(TimePoint now) {
        start_ = now;
        ticks_ = 0;
    }
    TimePoint next_due() const { return start_ + ticks_ * polling_pause; }
    // The tick due at next_due() runs now; the next one is due a pause after this one was due,
    // however late this one came, unless it came after a stall.
    void ticked(TimePoint now) {
        if (now - next_due() > stall_limit) restart(now);
        ++ticks_;
    }

private:
    TimePoint start_;
    std::int64_t ticks_ = 0;
};

}  // namespace vitrino
