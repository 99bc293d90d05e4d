// A Win32 timer owned like any other resource: it stops when its owner goes away, and it
// reports WM_TIMER with its id to the window it was started for.
#pragma once

#include <windows.h>

namespace winapi {

class Timer {
public:
    Timer(UINT_PTR id, UINT interval_ms) : id_(id), interval_ms_(interval_ms) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(HWND window) {
        stop();
        if (SetTimer(window, id_, interval_ms_, nullptr)) window_ = window;
    }
    void stop() {
        if (window_) KillTimer(window_, id_);
        window_ = nullptr;
    }
    UINT_PTR id() const { return id_; }

private:
    UINT_PTR id_;
    UINT interval_ms_;
    HWND window_ = nullptr;
};

}  // namespace winapi
