// Dragging the window by its title bar.
#include <gtest/gtest.h>

#include "replay/fake_platform.h"
#include "app/all_vitrino.h"

namespace vitrino {
namespace {

// The first call, with no button held, records the pointer at (100, 8) as the anchor. Dragging
// with the left button to (130, 3) then moves the window by the difference from that anchor: 30
// right and 5 up.
TEST(TitleDrag, TheWindowFollowsThePointerOneToOne) {
    FakePlatform platform;
    All_vitrino c(platform);
    EXPECT_FALSE(c.title_drag(0, 100, 8));  // hovering sets the anchor, moves nothing
    const auto move = c.title_drag(left_button, 130, 3);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->dx, 30);
    EXPECT_EQ(move->dy, -5);
}

TEST(TitleDrag, OtherButtonsDoNothingAndKeepTheAnchor) {
    FakePlatform platform;
    All_vitrino c(platform);
    // The only call with no button held, so (100, 8) is the anchor that every later call must
    // leave alone.
    c.title_drag(0, 100, 8);
    // Only a mask of exactly left_button drags. A lone right or middle button, or the left button
    // together with another, yields no move.
    for (int buttons :
         {int{right_button}, int{middle_button}, left_button | right_button, left_button | middle_button}) {
        EXPECT_FALSE(c.title_drag(buttons, 10, 1)) << buttons;
    }
    EXPECT_EQ(c.mouse_stillx.number(), 100.0);
    EXPECT_EQ(c.mouse_stilly.number(), 8.0);
}

// No anchor has been recorded, so the move equals the pointer's own coordinates, as though the
// anchor were at (0, 0).
TEST(TitleDrag, WithNoAnchorYetTheLabelCornerComesUnderThePointer) {
    FakePlatform platform;
    All_vitrino c(platform);
    const auto move = c.title_drag(left_button, 40, 6);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->dx, 40);
    EXPECT_EQ(move->dy, 6);
}

}  // namespace
}  // namespace vitrino
