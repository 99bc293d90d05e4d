// How vitrino.exe waits between ticks: it sleeps to each tick's deadline, handling window
// messages the moment they come, and while the engine is idle it waits for any message or raw
// input, or a deadline. Raw input from the mouse, registered with RIDEV_INPUTSINK, is such a
// message wherever the pointer moves on the desktop (under Wine 8 only over the drawn parts of
// Wine's own windows: not over other programs', nor over the see-through insides of the keys).
#pragma once

#include <windows.h>

#include <chrono>
#include <vector>

#include "base/tick_schedule.h"
#include "loop/waiting.h"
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

class MainWindow;

// The run loop's waiting over the main window's message queue.
class MessageWaiting final : public Waiting {
public:
    // Registers the raw input that wakes an idle calculator for the window, the keyboard's
    // with `keys`, for as long as this object lives.
    MessageWaiting(MainWindow& window, bool keys);

    TickSchedule::TimePoint now() override { return TickSchedule::Clock::now(); }
    // Handles window messages as they come and shows what they changed. Raw input does not end
    // the sleep: the tick's own dispatch takes it.
    bool sleep_until(TickSchedule::TimePoint deadline) override;
    bool wakes_on_motion() const override { return raw_input_.motion(); }
    bool take_events_came() override;
    // Any message or raw input ends it, or one of the sources' handles.
    Woke wait(std::span<SourceWaits> sources, std::chrono::milliseconds longest) override;
    std::optional<ScreenPoint> pointer() override;

private:
    MainWindow& window_;
    RawInputSelection raw_input_;
    winapi::WaitableTimer timer_;
    std::vector<HANDLE> handles_;  // the sources' handles in turn, as the latest wait took them
};

}  // namespace vitrino::win32
