// How the native shell waits between ticks: it sleeps to each tick's deadline, and while the
// engine is idle it blocks on the X connection until an event comes. XInput 2 raw motion,
// selected on the root window, is such an event wherever the pointer moves on the screen.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "base/tick_schedule.h"

namespace vitrino::x11 {

// Selects the raw events the calculator takes from the root window, for the master devices:
// key presses and releases with `keys`, motion with `motion`. One call for both, since a
// second selection on the same window and devices would replace the first.
void select_raw_events(Display* display, bool keys, bool motion);

// Sleeps until the deadline, on the clock the schedule reads. A signal cuts it short.
void sleep_until(TickSchedule::TimePoint deadline);

// Returns when an event has come from the server, one of `extra` is ready (its revents set),
// a signal arrived, or `longest` passed. The connection is polled first, ahead of `extra`.
void wait_for_event(Display* display, std::chrono::milliseconds longest, std::vector<pollfd>& extra);

}  // namespace vitrino::x11
