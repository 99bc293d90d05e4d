// The window region: one rectangle per visible control, shifted by the window's frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "replay/fake_platform.h"
#include "shaping/region.h"
#include "app/all_vitrino.h"

namespace vitrino {
namespace {

TEST(Region, NearestRoundsHalvesToEven) {
    const struct {
        double in;
        int out;
    } cases[] = {{0.5, 0},  {1.5, 2},  {2.5, 2},   {3.5, 4},   {2.49, 2},
                 {2.51, 3}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(nearest(c.in), c.out) << c.in;
}

TEST(Region, ShiftsEveryVisibleControlByTheFrame) {
    const Face face;
    // Wine's frame: 4 px at the sides, 23 px at the top.
    const WindowFrame frame{0, 0, 372 * 15, 428 * 15, 364, 401};
    const auto rects = region_rects(face, frame);
    const auto visible =
        std::count_if(face.controls().begin(), face.controls().end(), [](const Control& c) { return c.visible; });
    ASSERT_EQ(rects.size(), static_cast<std::size_t>(visible));
    EXPECT_EQ(visible, static_cast<long>(face.controls().size()) - 2);  // all but Labelx, Labely

    const PixelRect display{32 + 4, 32 + 23, 32 + 273 + 4, 32 + 41 + 23};
    const PixelRect left_of_7{32 + 4, 80 + 23, 33 + 4, 80 + 73 + 23};
    EXPECT_NE(std::find(rects.begin(), rects.end(), display), rects.end());
    EXPECT_NE(std::find(rects.begin(), rects.end(), left_of_7), rects.end());
    // Nothing covers the hidden coordinate labels' corner (x 336 to 392, y 24 to 64).
    for (const PixelRect& r : rects) {
        EXPECT_FALSE(r.left < 393 + 4 && r.right > 336 + 4 && r.top < 65 + 23 && r.bottom > 24 + 23);
    }
}

TEST(Region, RoundsAnOddFrameToEvenHalves) {
    // Five spare pixels across make bw 2.5 and th 435 - 2.5 - 401 = 31.5; the display's
    // edges 34.5, 63.5, 307.5 and 104.5 go to the even neighbour.
    const WindowFrame frame{0, 0, 369 * 15, 435 * 15, 364, 401};
    const auto rects = region_rects(Face{}, frame);
    const PixelRect display{34, 64, 308, 104};
    EXPECT_NE(std::find(rects.begin(), rects.end(), display), rects.end());
}

TEST(Region, ChangeFormEffectHandsTheRectanglesToTheWindow) {
    FakePlatform platform;
    All_vitrino calculator(platform);
    calculator.changeFormEffect(2);
    EXPECT_EQ(platform.region, region_rects(calculator.face(), platform.frame));
}

}  // namespace
}  // namespace vitrino
