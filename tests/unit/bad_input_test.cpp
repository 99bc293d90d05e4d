// Input at the edges: storms of keys, numbers at the ends of the double range, pointers and
// windows far off the screen. The calculator must keep working through all of it.
#include <gtest/gtest.h>

#include "keyboard/keymap.h"
#include "replay/session.h"

namespace vitrino {
namespace {

TEST(BadInput, EveryKeyHeldForMinutesFiresOnceAndLeavesTheCalculatorWorking) {
    ReplaySession s;
    for (int key = 0; key < 256; ++key) s.platform().press(key);
    s.platform().press(vk::shift);
    // Each key is reported once, one per tick in scan order, then never again while held.
    s.rest_for(20 * 60 * 3);
    const std::string after_storm = s.calculator().display();
    s.rest_for(100);
    EXPECT_EQ(s.calculator().display(), after_storm);
    EXPECT_EQ(s.calculator().timebutton.number(), 0.0);
    s.platform().release_all();
    s.type("c2+3=");
    EXPECT_EQ(s.calculator().display(), "5");
}

TEST(BadInput, ResultsAtTheEdgesOfTheDoubleRange) {
    const std::string big = "1" + std::string(308, '0');  // 1E+308
    const struct {
        std::string keys, display;
    } cases[] = {
        {big + "x10=", big},                                                // overflow: the first operand stays
        {big + "+" + big + "=", big},                                       // so does an overflowing sum
        {"0." + std::string(320, '0') + "1/10=", "9.88131291682493E-323"},  // into the subnormals
        {"0." + std::string(400, '0') + "1/10=", "0"},                      // below them: zero
        {big + "%", "1E+306"},
    };
    for (const auto& c : cases) {
        ReplaySession s;
        s.type(c.keys);
        EXPECT_EQ(s.calculator().display(), c.display) << c.keys.substr(0, 20) << "...";
        s.type("c7");
        EXPECT_EQ(s.calculator().display(), "7");
    }
}

TEST(BadInput, AWindowFarOffTheScreenLightsNothingAndComesBack) {
    ReplaySession s;
    s.move_to(25, 100);
    s.tick();
    ASSERT_EQ(s.lit(), 7);
    const WindowFrame home = s.platform().frame;
    for (std::int32_t far : {-32000, 70000, 200'000'000, -200'000'000}) {
        s.platform().frame.corner = {far, far};
        s.rest_for(20);
        EXPECT_EQ(s.lit(), no_key) << far;
        EXPECT_EQ(s.calculator().display(), "0");
    }
    s.platform().frame = home;
    s.rest_for(16);
    EXPECT_EQ(s.calculator().display(), "7");
}

}  // namespace
}  // namespace vitrino
