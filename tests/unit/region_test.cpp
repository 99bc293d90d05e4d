// The window region: one rectangle per visible control, shifted by the window's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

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
    const TwipsFrame frame{0, 0, 372 * 15, 428 * 15, 364, 401};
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
    const TwipsFrame frame{0, 0, 369 * 15, 435 * 15, 364, 401};
    const auto rects = region_rects(Face{}, frame);
    const PixelRect display{34, 64, 308, 104};
    EXPECT_NE(std::find(rects.begin(), rects.end(), display), rects.end());
}

// The pixels of the face's visible controls, counted by hand from the layout (client pixels):
// - title bar and display: x 32 to 304 (273 px), y 16 to 72 (57 rows: the title bar's last
//   row is the display's first), 273 x 57 = 15561;
// - cell outlines: a 49 x 73 box has 2 x 49 + 2 x 73 - 4 = 240 border pixels, 18 of them 4320;
//   backspace's 49 x 153 box has 400; 4720 in all;
// - the captions of percent and backspace, 9 x 17 each: 306;
// - glyphs: an outline is closed runs of block edges; an edge is 9 px long and shares its end
//   pixels with the edges it meets, so E edges give 8 E pixels. Edges per glyph: 0, 2, 3, 5, 6, 8 24 each; 4, 9, clear
//   20 each; 7, divide, equals 16 each; 1 and add 12 each; subtract 8; decimal point 4: 288
//   edges, 2304 px. Multiply's 28 edges share the four corners where its blocks touch:
//   28 x 8 - 4 = 220. 2524 in all;
// - nothing else overlaps: cells stand 7 px apart, glyphs and captions inside their cells.
// 15561 + 4720 + 306 + 2524 = 23111.
constexpr long face_pixels = 23111;

TEST(Region, ChangeFormEffectGivesTheWindowTheShapeOfTheFace) {
    FakePlatform platform;  // the classic frame: the client area at (4, 30) in the window
    All_vitrino calculator(platform);
    calculator.changeFormEffect(2);

    PixelRect box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    std::set<std::pair<int, int>> pixels;
    for (const PixelRect& r : platform.region) {
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels.insert({x, y});
    }
    // From "?" at client (32, 16) to the backspace cell's corner (304, 392); the hidden
    // coordinate labels at x 336 stay out.
    EXPECT_EQ(std::tuple(box.left, box.top, box.right, box.bottom), std::tuple(32 + 4, 16 + 30, 305 + 4, 393 + 30));
    EXPECT_EQ(static_cast<long>(pixels.size()), face_pixels);
}

// With click-through off the pointer reaches every key's whole cell, the see-through inside
// too, and the title bar and display as before: 15561 + 18 x 49 x 73 + 49 x 153 pixels.
TEST(Region, WithoutClickThroughThePointerReachesTheWholeKeyCells) {
    for (const bool click_through : {true, false}) {
        FakePlatform platform;
        Settings settings;
        settings.click_through = click_through;
        All_vitrino calculator(platform, settings);
        calculator.changeFormEffect(2);
        std::set<std::pair<int, int>> pixels;
        for (const PixelRect& r : platform.input_region) {
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) pixels.insert({x, y});
        }
        EXPECT_EQ(static_cast<long>(pixels.size()), click_through ? face_pixels : 15561 + 18 * 49 * 73 + 49 * 153);
        // The middle of 7's cell (client 32 to 81, 80 to 153).
        EXPECT_EQ(pixels.contains({56 + 4, 116 + 30}), !click_through);
        EXPECT_EQ(platform.region.size(), region_rects(Face{}, in_twips(platform.frame)).size());
    }
}

// The window system applies the shape as the engine gives it. Under XWayland, whose
// compositors send the pointer through every hole of the bounding shape, a window drawn with
// an alpha channel takes the input's key cells into its bounding shape, drawn transparent.
TEST(Region, UnderXWaylandTheBoundingShapeTakesTheKeyCellsWhereTheWindowHasAlpha) {
    const struct {
        const char* what;
        Session session;
        bool click_through;
        bool cells_bounded;
    } cases[] = {
        {"X11 or Windows", {}, false, false},
        {"XWayland with alpha", {.xwayland = true, .drawn_with_alpha = true}, false, true},
        {"XWayland with alpha, click-through on", {.xwayland = true, .drawn_with_alpha = true}, true, false},
        {"XWayland without alpha", {.xwayland = true}, false, false},
        {"alpha without XWayland", {.drawn_with_alpha = true}, false, false},
    };
    const std::vector<PixelRect> drawn = region_rects(Face{}, in_twips(FakePlatform{}.frame));
    for (const auto& c : cases) {
        FakePlatform platform;
        Settings settings;
        settings.click_through = c.click_through;
        All_vitrino calculator(platform, settings, {}, c.session);
        calculator.changeFormEffect(2);
        EXPECT_EQ(platform.input_region, input_rects(Face{}, in_twips(platform.frame), c.click_through)) << c.what;
        EXPECT_EQ(platform.region, c.cells_bounded ? platform.input_region : drawn) << c.what;
        EXPECT_EQ(platform.region.size() > drawn.size(), c.cells_bounded) << c.what;
    }
}

}  // namespace
}  // namespace vitrino
