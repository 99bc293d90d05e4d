// The title bar's items at client points, and what the engine makes of the pointer events a
// back end hands it: clicks on the small items, drags of the title.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/all_vitrino.h"
#include "replay/fake_platform.h"

namespace vitrino {
namespace {

using Commands = std::vector<std::string>;

std::optional<ControlRole> role_at(const Face& face, int x, int y) {
    const auto index = face.control_at({x, y});
    if (!index) return std::nullopt;
    return face.control(*index).role;
}

// The small items lie over the title, so a click on the minimise picture must minimise
// rather than start a drag.
TEST(TitleBar, SmallItemsLieOverTheTitle) {
    const Face face;
    const struct {
        int x, y;
        std::optional<ControlRole> expected;
    } cases[] = {
        {40, 24, ControlRole::help},      {48, 24, ControlRole::help},  // the first column of the title lies under "?"
        {49, 24, ControlRole::title},     {271, 24, ControlRole::title},
        {272, 24, ControlRole::minimise},  // the picture covers the title's last 17 px
        {288, 24, ControlRole::close},    {304, 24, ControlRole::close},
        {305, 24, std::nullopt},          {31, 24, std::nullopt},
        {100, 15, std::nullopt},          {100, 33, ControlRole::display},  // just below the title bar
        {100, 50, ControlRole::display},  {32, 100, ControlRole::key_label},
        {40, 100, std::nullopt},  // inside the cell of 7
        {340, 30, std::nullopt},  // the hidden coordinate labels take nothing
    };
    for (const auto& c : cases) EXPECT_EQ(role_at(face, c.x, c.y), c.expected) << c.x << ", " << c.y;
}

class TitleBarEvents : public ::testing::Test {
protected:
    FakePlatform platform;
    All_vitrino calculator{platform};
};

constexpr ClientPoint help{40, 24}, title{150, 24}, picture{280, 24}, close_x{296, 24};
constexpr ClientPoint display{100, 50}, key_seven_outline{32, 100};

TEST(TitleBar, AClickIsAPressAndAReleaseOnTheSameItem) {
    const struct {
        const char* what;
        ClientPoint down, up;
        Commands expected;
    } cases[] = {
        {"help", help, help, {"state minimised", "help"}},
        {"minimise", picture, picture, {"state minimised"}},
        {"close", close_x, close_x, {"topmost off", "end"}},
        {"pressed on help, let go on the title", help, title, {}},
        {"pressed on the title, let go on X", title, close_x, {}},
        {"the title itself", title, title, {}},
        {"the display", display, display, {}},
        {"a key", key_seven_outline, key_seven_outline, {}},
    };
    for (const auto& c : cases) {
        FakePlatform fresh;
        All_vitrino calc(fresh);
        calc.left_button_down(c.down);
        calc.left_button_up(c.up);
        EXPECT_EQ(fresh.commands, c.expected) << c.what;
    }
}

TEST_F(TitleBarEvents, APressWhosePointerWasTakenAwayClicksNothing) {
    calculator.left_button_down(close_x);
    calculator.pointer_lost();
    calculator.left_button_up(close_x);
    EXPECT_TRUE(platform.commands.empty());
    EXPECT_FALSE(platform.ending);
}

TEST_F(TitleBarEvents, TheWindowFollowsTheLeftButtonOnTheTitleOneToOne) {
    calculator.pointer_moved(0, title);  // resting on the title: the anchor
    calculator.left_button_down(title);
    // The back end reports points of the client area where the window stood at the event.
    calculator.pointer_moved(left_button, {title.x + 12, title.y + 7});
    calculator.pointer_moved(left_button, {title.x + 1, title.y});
    // Far ahead of the title, off the window: still dragging while the button holds it.
    calculator.pointer_moved(left_button, {title.x + 400, title.y + 250});
    calculator.left_button_up({title.x + 400, title.y + 250});
    // Released: movements away from the title move nothing.
    calculator.pointer_moved(left_button, {title.x + 40, title.y + 100});
    EXPECT_EQ(platform.commands, (Commands{"move 12 7", "move 1 0", "move 400 250"}));
}

TEST_F(TitleBarEvents, OtherButtonsDragNothing) {
    calculator.pointer_moved(0, title);
    for (int buttons : {int{right_button}, int{middle_button}, left_button | right_button}) {
        calculator.pointer_moved(buttons, {title.x + 30, title.y + 2});
    }
    EXPECT_TRUE(platform.commands.empty());
}

TEST_F(TitleBarEvents, TheLeftButtonPressedElsewhereDragsOnceThePointerReachesTheTitle) {
    calculator.pointer_moved(0, title);
    calculator.left_button_down(display);
    calculator.pointer_moved(left_button, {display.x, display.y + 10});  // not over the title
    EXPECT_TRUE(platform.commands.empty());
    // Over the title the window jumps so that the anchor comes under the pointer.
    calculator.pointer_moved(left_button, {title.x - 50, title.y});
    EXPECT_EQ(platform.commands, Commands{"move -50 0"});
}

}  // namespace
}  // namespace vitrino
