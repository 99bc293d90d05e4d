// A waitable timer, closed when its owner goes (winapi/handle.h). It is a
// high-resolution timer where the system has one (Windows 10 1803 and later), whose due times
// are kept to well under a millisecond; elsewhere an ordinary one, whose due times round up to
// the system timer's steps (15.6 ms unless a program asked for finer ones).
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>

#include "winapi/handle.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x2
#endif

namespace winapi {

class WaitableTimer {
public:
    WaitableTimer()
        : handle_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS)) {
        if (!handle_) handle_.reset(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
    }

    HANDLE get() const { return handle_.get(); }

    // Signals the timer once, `delay` from now; false when it cannot. A relative due time
    // runs on the system's interrupt clock, which setting the wall clock does not move.
    bool signal_after(std::chrono::nanoseconds delay) {
        const auto steps = std::chrono::ceil<std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>>(delay);
        LARGE_INTEGER due{};
        due.QuadPart = -std::max<LONGLONG>(steps.count(), 1);  // negative: relative, in 100 ns steps
        return handle_ && SetWaitableTimer(handle_.get(), &due, 0, nullptr, nullptr, FALSE);
    }

private:
    KernelHandle handle_;
};

}  // namespace winapi
