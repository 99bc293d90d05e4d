// The settings that widen how the calculator is operated by hovering and typing, one group of
// tests per option; each group checks the rule where it is subtle and where it ends.
#include <gtest/gtest.h>

#include "replay/session.h"

namespace vitrino {
namespace {

constexpr double key5_h = 81, key5_v = 180;  // the middle of key 5's hover rectangle

Settings with_dwell(int ticks) {
    Settings s;
    s.dwell_ticks = ticks;
    return s;
}

TEST(DwellLength, AKeyFiresOnTheTickItsDwellEndsAndATypedKeyAtOnce) {
    for (int ticks : {2, 5, 16, 17, 200}) {
        ReplaySession s(with_dwell(ticks));
        s.move_to(key5_h, key5_v);
        s.rest_for(ticks - 1);
        EXPECT_EQ(s.calculator().display(), "0") << ticks;
        s.rest_for(1);
        EXPECT_EQ(s.calculator().display(), "5") << ticks;
        s.rest_for(ticks);
        EXPECT_EQ(s.calculator().display(), "55") << ticks << ": again a dwell later";
        s.platform().press('1');
        s.tick();
        EXPECT_EQ(s.calculator().display(), "551") << ticks << ": typed keys do not wait";
        EXPECT_EQ(s.calculator().timebutton.number(), 0.0);
    }
}

}  // namespace
}  // namespace vitrino
