// How the run loop waits, as each back end implements it over its own system's wait (poll on
// the X connection, MsgWaitForMultipleObjectsEx), and the extra sources that other parts add
// to the idle wait without changing the loop: file descriptors, handles, deadlines, work.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/tick_schedule.h"

namespace vitrino {

// A file descriptor to poll, as poll() takes it: the events to wait for, and those that came.
struct WaitFd {
    int fd = -1;
    short events = 0;
    short revents = 0;
};

// A kernel object to wait on (a Windows HANDLE), kept opaque so that the engine includes no
// platform header.
using WaitHandle = std::uintptr_t;

// What one extra source waits on, from one wait to the next.
struct SourceWaits {
    std::vector<WaitFd> fds;                          // polled where the back end waits on descriptors
    std::vector<WaitHandle> handles;                  // waited on where it waits on handles
    std::optional<TickSchedule::TimePoint> deadline;  // the source has work due then
    // After a wait: one of the source's descriptors or handles is ready, or its deadline came.
    bool ready = false;
};

// A part with something of its own to wait for while the program is idle: an accessibility
// bus's main context, a sound library, the back end's own deadlines.
class ExtraSource {
public:
    // Before each idle wait: fills `waits` (given empty) with what the source waits on.
    virtual void prepare(SourceWaits& waits, TickSchedule::TimePoint now) = 0;
    // The source has work to do now: the program does not wait while it has.
    virtual bool work_pending() const { return false; }
    // Once before each pass: `waits` as the latest wait left them (ready when the source ended
    // it or its deadline came), so that it handles what came.
    virtual void dispatch(const SourceWaits& waits, TickSchedule::TimePoint now) = 0;

protected:
    ~ExtraSource() = default;
};

// What ended an idle wait.
enum class Woke {
    event,    // the window system's: an event, a message, raw input, or a signal
    source,   // one of the extra sources' descriptors or handles
    timeout,  // the longest wait passed with nothing come
    failed,   // the system could not wait at all
};

class Waiting {
public:
    // The clock that the tick schedule reads.
    virtual TickSchedule::TimePoint now() = 0;
    // Sleeps until the deadline; a back end that handles window events between ticks does so
    // meanwhile. False once the program is ending.
    virtual bool sleep_until(TickSchedule::TimePoint deadline) = 0;
    // The pointer's movement wakes an idle wait (raw motion): without it nothing would tell
    // the program that the pointer came, and it never waits.
    virtual bool wakes_on_motion() const = 0;
    // Whether an event the engine may see came since the last call (raw motion does not count:
    // whether the pointer moved, the next query tells).
    virtual bool take_events_came() = 0;
    // Waits until an event comes, one of the sources' descriptors or handles is ready (marking
    // it ready), or `longest` passed.
    virtual Woke wait(std::span<SourceWaits> sources, std::chrono::milliseconds longest) = 0;
    // Where the pointer is, as the engine's platform answers it: the idle look's one question.
    virtual std::optional<ScreenPoint> pointer() = 0;

protected:
    ~Waiting() = default;
};

// The waiting of a body that has no raw motion to wake it, such as the start-up message: the
// loop never waits idle for it but ticks on, and the back end only sleeps to each tick.
class TickingWaiting : public Waiting {
public:
    TickSchedule::TimePoint now() override { return TickSchedule::Clock::now(); }
    bool wakes_on_motion() const override { return false; }
    bool take_events_came() override { return false; }
    Woke wait(std::span<SourceWaits>, std::chrono::milliseconds) override { return Woke::failed; }
    std::optional<ScreenPoint> pointer() override { return std::nullopt; }

protected:
    ~TickingWaiting() = default;
};

}  // namespace vitrino
