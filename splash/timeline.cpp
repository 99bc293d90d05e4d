// The splash's schedule as data: frames 2 to 29 on ticks 10 to 37 (five a second after
// the opening frame has stood for two seconds), the label ten ticks after the last frame,
// and the timer off once tick 60 has passed.
#include "timeline.h"

namespace splash {

namespace {

constexpr int first_frame_change_tick = 10;  // shows frame 2
constexpr int frame_offset = first_frame_change_tick - 2;
constexpr int last_frame_change_tick = frame_count + frame_offset;
constexpr int label_tick = 47;
constexpr int last_running_tick = 60;

}  // namespace

TickChange Timeline::tick() {
    TickChange change;
    if (!running_) {
        return change;
    }
    ++tickcount_;
    if (tickcount_ >= first_frame_change_tick && tickcount_ <= last_frame_change_tick) {
        change.new_frame = tickcount_ - frame_offset;
    }
    if (tickcount_ == label_tick) {
        change.show_label = true;
    }
    if (tickcount_ > last_running_tick) {
        change.stop_timer = true;
        running_ = false;
    }
    return change;
}

}  // namespace splash
