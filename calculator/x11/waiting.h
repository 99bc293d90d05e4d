// How the native shell waits between ticks: it sleeps to each tick's deadline, and while the
// engine is idle it polls the X connection, with the extra sources' descriptors, until an
// event comes. XInput 2 raw motion, selected on the root window, is such an event wherever the
// pointer moves on the screen.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "base/tick_schedule.h"
#include "loop/waiting.h"

namespace vitrino::x11 {

class Shell;

// The run loop's waiting over the shell's connection.
class ConnectionWaiting final : public Waiting {
public:
    ConnectionWaiting(Display* display, Shell& shell) : display_(display), shell_(shell) {}

    TickSchedule::TimePoint now() override { return TickSchedule::Clock::now(); }
    bool sleep_until(TickSchedule::TimePoint deadline) override;
    bool wakes_on_motion() const override;
    bool take_events_came() override;
    // Ends early on a signal too, as on an event: the pass that follows sees it.
    Woke wait(std::span<SourceWaits> sources, std::chrono::milliseconds longest) override;
    std::optional<ScreenPoint> pointer() override;

private:
    Display* display_;
    Shell& shell_;
    std::vector<pollfd> polled_;  // the connection first, then each source's descriptors in turn
};

// Selects the raw events the calculator takes from the root window, for the master devices:
// key presses and releases with `keys`, motion with `motion`. One call for both, since a
// second selection on the same window and devices would replace the first.
void select_raw_events(Display* display, bool keys, bool motion);

// Sleeps until the deadline, on the clock the schedule reads. A signal cuts it short.
void sleep_until(TickSchedule::TimePoint deadline);

}  // namespace vitrino::x11
