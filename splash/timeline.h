// The splash's animation clock: what each 200 ms tick of Timer1 changes on screen.
// Platform-free, so the schedule can be checked without a window; the Win32 form
// applies the changes it reports and nothing else.
#pragma once

namespace splash {

// Frames are numbered 1 to frame_count; frame 1 is on display when the window opens
// and the last frame is the title frame that stays.
inline constexpr int frame_count = 29;

// What one tick changes; a zero or false field leaves that part of the screen as it is.
struct TickChange {
    int new_frame = 0;        // frame that goes onto the display on this tick, 0 for none
    bool show_label = false;  // Label1 becomes visible on this tick and stays visible
    bool stop_timer = false;  // Timer1 is disabled on this tick; no further tick follows
};

class Timeline {
public:
    // One tick of Timer1. Ticks that arrive after the timer stopped (a WM_TIMER can
    // already sit in the queue) are not counted and change nothing.
    TickChange tick();

    int tickcount() const { return tickcount_; }
    bool running() const { return running_; }

private:
    int tickcount_ = 0;
    bool running_ = true;
};

}  // namespace splash
