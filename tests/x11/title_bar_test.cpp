// Which title-bar item a click lands on: the small items lie over the title label, so a
// click on the minimise picture must minimise rather than start a drag.
#include <gtest/gtest.h>

#include "x11/title_bar.h"

namespace vitrino::x11 {
namespace {

TEST(TitleBar, SmallItemsLieOverTheTitle) {
    const Face face;
    const struct {
        int x, y;
        std::optional<TitleCommand> expected;
    } cases[] = {
        {40, 24, TitleCommand::help},
        {48, 24, TitleCommand::help},  // the first column of the title lies under "?"
        {49, 24, TitleCommand::drag},
        {271, 24, TitleCommand::drag},
        {272, 24, TitleCommand::minimise},  // the picture covers the title's last 17 px
        {288, 24, TitleCommand::close},
        {304, 24, TitleCommand::close},
        {305, 24, std::nullopt},
        {31, 24, std::nullopt},
        {100, 15, std::nullopt},
        {100, 33, std::nullopt},
        {100, 50, std::nullopt},  // the display takes no clicks
    };
    for (const auto& c : cases) EXPECT_EQ(title_item_at(face, c.x, c.y), c.expected) << c.x << ", " << c.y;
}

}  // namespace
}  // namespace vitrino::x11
