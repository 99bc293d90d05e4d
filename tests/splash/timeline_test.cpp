// The splash schedule tick by tick: which frame each tick puts on display, when the
// label appears and when the timer stops, as a table of tick spans.
#include "timeline.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Every tick from first to last reports the same thing, except that a span with a
// first_frame puts frame first_frame on its first tick and one frame more on each next.
struct Span {
    const char* name;
    int first;
    int last;
    int first_frame;  // 0: no new frame anywhere in the span
    bool show_label;
    bool stop_timer;
};

std::ostream& operator<<(std::ostream& out, const Span& span) {
    return out << span.name << " (ticks " << span.first << "-" << span.last << ")";
}

const Span spans[] = {
    {"OpeningFrameStands", 1, 9, 0, false, false},         {"OneNewFramePerTick", 10, 37, 2, false, false},
    {"TitleFrameStays", 38, 46, 0, false, false},          {"LabelAppears", 47, 47, 0, true, false},
    {"LabelStaysNothingChanges", 48, 60, 0, false, false}, {"TimerStops", 61, 61, 0, false, true},
};

class TimelineSpan : public testing::TestWithParam<Span> {};

TEST_P(TimelineSpan, EachTickReportsItsChange) {
    const Span& span = GetParam();
    splash::Timeline timeline;
    for (int tick = 1; tick < span.first; ++tick) {
        timeline.tick();
    }
    for (int tick = span.first; tick <= span.last; ++tick) {
        const splash::TickChange change = timeline.tick();
        const int frame = span.first_frame == 0 ? 0 : span.first_frame + (tick - span.first);
        EXPECT_EQ(timeline.tickcount(), tick);
        EXPECT_EQ(change.new_frame, frame) << "tick " << tick;
        EXPECT_EQ(change.show_label, span.show_label) << "tick " << tick;
        EXPECT_EQ(change.stop_timer, span.stop_timer) << "tick " << tick;
        EXPECT_EQ(timeline.running(), !span.stop_timer) << "tick " << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(Splash, TimelineSpan, testing::ValuesIn(spans),
                         [](const testing::TestParamInfo<Span>& info) { return info.param.name; });

// A WM_TIMER already queued when the timer is killed still reaches the form.
TEST(Timeline, TicksAfterTheStopAreNotCountedAndChangeNothing) {
    splash::Timeline timeline;
    for (int tick = 1; tick <= 61; ++tick) {
        timeline.tick();
    }
    for (int late = 0; late < 3; ++late) {
        const splash::TickChange change = timeline.tick();
        EXPECT_EQ(change.new_frame, 0);
        EXPECT_FALSE(change.show_label);
        EXPECT_FALSE(change.stop_timer);
    }
    EXPECT_EQ(timeline.tickcount(), 61);
    EXPECT_FALSE(timeline.running());
}

}  // namespace
