// How vitrino.exe waits between ticks: it sleeps to each tick's deadline, handling window
// messages the moment they come, and while the engine is idle it waits for any message or raw
// input, or a deadline. Raw input from the mouse, registered with RIDEV_INPUTSINK, is such a
// message wherever the pointer moves on the desktop (under Wine 8 only over the drawn parts of
// Wine's own windows: not over other programs', nor over the see-through insides of the keys).
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <utility>

#include "base/tick_schedule.h"
#include "winapi/waitable_timer.h"

namespace vitrino::win32 {

// Registers the main window for the raw input that wakes an idle calculator, for as long as
// this object lives: the keyboard's with `keys`, the mouse's with `motion`.
class RawInputSelection {
public:
    RawInputSelection(HWND window, bool keys, bool motion);
    RawInputSelection(const RawInputSelection&) = delete;
    RawInputSelection& operator=(const RawInputSelection&) = delete;
    ~RawInputSelection();

    // The mouse's raw input is registered: the loop may wait while idle.
    bool motion() const { return motion_; }

private:
    bool keys_ = false;
    bool motion_ = false;
};

// The mouse's raw input only wakes the loop; whether the pointer moved, the next query tells.
bool is_raw_motion(const MSG& message);

class Waiting {
public:
    // `handle_messages` dispatches the messages waiting now and shows what they changed; it
    // answers false once the program is ending.
    explicit Waiting(std::function<bool()> handle_messages) : handle_messages_(std::move(handle_messages)) {}

    // Sleeps until the deadline, on the clock the schedule reads, handling window messages as
    // they come. Raw input does not end the sleep: the tick's own dispatch takes it. False
    // once the program is ending.
    bool sleep_until(TickSchedule::TimePoint deadline);

    // Returns when a message or raw input has come, or `longest` passed; false when it could
    // not wait at all.
    bool wait_for_message(std::chrono::milliseconds longest);

private:
    winapi::WaitableTimer timer_;
    std::function<bool()> handle_messages_;
};

}  // namespace vitrino::win32
