// The title bar's items at client points, and what the title bar makes of the pointer events
// a back end hands it and of the pointer resting on its items: clicks on the small items,
// drags of the title, and title dwell. Its commands only record themselves here.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "face/face_changes.h"
#include "face/help_window.h"
#include "replay/fake_platform.h"
#include "title_bar/title_bar.h"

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

// The title bar of a classic face in a window at the screen's corner, with the classic frame.
struct OnFace {
    struct Recorder final : TitleCommands {
        void minimise() override { ran.push_back("minimise"); }
        void close_program() override { ran.push_back("close"); }
        void show_help() override { ran.push_back("help"); }
        void close_help() override { ran.push_back("close help"); }
        Commands ran;
    };

    explicit OnFace(int dwell_ticks = 16, int tolerance = 0) : bar(platform, face, commands, dwell_ticks, tolerance) {}

    // Ticks of title dwell with the pointer at a point of the screen, and the offsets the key
    // hit tests would read there.
    void rest(ScreenPoint pointer, int ticks) {
        const PointerOffsets offsets{pointer.x - 35.0, pointer.y - 45.0};
        for (int i = 0; i < ticks; ++i) bar.dwell_tick(pointer, offsets);
    }
    void rest(ClientPoint at, int ticks) { rest(ScreenPoint{at.x + 4, at.y + 30}, ticks); }
    // The middle of the help window's "close", wherever that window stands.
    void rest_on_help_close(int ticks) {
        const PixelRect r = help_close_button().pixels();
        rest(ScreenPoint{platform.help_origin.x + (r.left + r.right) / 2,
                         platform.help_origin.y + (r.top + r.bottom) / 2},
             ticks);
    }
    Colour back_of(ControlRole role) const { return face.control(face.index_of(role)).back; }

    FakePlatform platform;
    Face face;
    Recorder commands;
    TitleBar bar;
};

class TitleBarTest : public ::testing::Test, protected OnFace {};

constexpr ClientPoint help{40, 24}, title{150, 24}, picture{280, 24}, close_x{296, 24};
constexpr ClientPoint display{100, 50}, key_seven_outline{32, 100};

TEST(TitleBar, AClickIsAPressAndAReleaseOnTheSameItem) {
    const struct {
        const char* what;
        ClientPoint down, up;
        Commands expected;
    } cases[] = {
        {"help", help, help, {"help"}},
        {"minimise", picture, picture, {"minimise"}},
        {"close", close_x, close_x, {"close"}},
        {"pressed on help, let go on the title", help, title, {}},
        {"pressed on the title, let go on X", title, close_x, {}},
        {"the title itself", title, title, {}},
        {"the display", display, display, {}},
        {"a key", key_seven_outline, key_seven_outline, {}},
    };
    for (const auto& c : cases) {
        OnFace t;
        t.bar.left_button_down(c.down);
        EXPECT_TRUE(t.bar.pressed());
        t.bar.left_button_up(c.up);
        EXPECT_FALSE(t.bar.pressed());
        EXPECT_EQ(t.commands.ran, c.expected) << c.what;
        EXPECT_TRUE(t.platform.commands.empty()) << c.what;
    }
}

TEST_F(TitleBarTest, APressWhosePointerWasTakenAwayClicksNothing) {
    bar.left_button_down(close_x);
    bar.pointer_lost();
    EXPECT_FALSE(bar.pressed());
    bar.left_button_up(close_x);
    EXPECT_TRUE(commands.ran.empty());
}

using TitleDrag = TitleBarTest;

TEST_F(TitleDrag, TheWindowFollowsTheLeftButtonOnTheTitleOneToOne) {
    bar.pointer_moved(0, title);  // resting on the title: the anchor, and no move
    EXPECT_EQ(bar.mouse_stillx().number(), title.x - 48.0) << "from the title label's corner";
    EXPECT_EQ(bar.mouse_stilly().number(), title.y - 16.0);
    bar.left_button_down(title);
    // The back end reports points of the client area where the window stood at the event.
    bar.pointer_moved(left_button, {title.x + 12, title.y + 7});
    bar.pointer_moved(left_button, {title.x + 1, title.y});
    // Far ahead of the title, off the window: still dragging while the button holds it.
    bar.pointer_moved(left_button, {title.x + 400, title.y + 250});
    bar.left_button_up({title.x + 400, title.y + 250});
    // Released: movements away from the title move nothing.
    bar.pointer_moved(left_button, {title.x + 40, title.y + 100});
    EXPECT_EQ(platform.commands, (Commands{"move 12 7", "move 1 0", "move 400 250"}));
}

TEST_F(TitleDrag, OtherButtonsDragNothingAndKeepTheAnchor) {
    bar.pointer_moved(0, title);
    for (int buttons :
         {int{right_button}, int{middle_button}, left_button | right_button, left_button | middle_button}) {
        bar.pointer_moved(buttons, {title.x + 30, title.y + 2});
        EXPECT_FALSE(bar.title_drag(buttons, 10, 1)) << buttons;
    }
    EXPECT_TRUE(platform.commands.empty());
    EXPECT_EQ(bar.mouse_stillx().number(), title.x - 48.0);
    EXPECT_EQ(bar.mouse_stilly().number(), title.y - 16.0);
}

TEST_F(TitleDrag, TheLeftButtonPressedElsewhereDragsOnceThePointerReachesTheTitle) {
    bar.pointer_moved(0, title);
    bar.left_button_down(display);
    bar.pointer_moved(left_button, {display.x, display.y + 10});  // not over the title
    EXPECT_TRUE(platform.commands.empty());
    // Over the title the window jumps so that the anchor comes under the pointer.
    bar.pointer_moved(left_button, {title.x - 50, title.y});
    EXPECT_EQ(platform.commands, Commands{"move -50 0"});
}

TEST_F(TitleDrag, WithNoAnchorYetTheLabelCornerComesUnderThePointer) {
    EXPECT_TRUE(bar.mouse_stillx().is_empty());
    const auto move = bar.title_drag(left_button, 40, 6);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->dx, 40);
    EXPECT_EQ(move->dy, 6);
}

// Each item fires by resting on it with what a click on it runs, minimise too: a rest where
// the caption was brings the calculator back.
TEST(TitleDwell, HelpMinimiseAndXFireAfterTheDwellAsAClickWould) {
    const struct {
        ClientPoint item;
        Commands ran;
    } cases[] = {{help, {"help"}}, {close_x, {"close"}}, {picture, {"minimise"}}};
    for (const auto& c : cases) {
        OnFace t;
        t.rest(c.item, 15);
        EXPECT_TRUE(t.commands.ran.empty()) << c.item.x;
        t.rest(c.item, 1);
        EXPECT_EQ(t.commands.ran, c.ran) << c.item.x;
    }
}

TEST_F(TitleBarTest, AnItemIsLitGreenWhileItsDwellCountsAndRepaintedWhenThatChanges) {
    FaceChanges changes(face);
    const std::vector<std::size_t> just_close{face.index_of(ControlRole::close)};
    const auto changed = [&] {
        const auto list = changes.since_last_call(face);
        return std::vector<std::size_t>(list.begin(), list.end());
    };
    rest(close_x, 1);
    EXPECT_EQ(back_of(ControlRole::close), highlight_green);
    EXPECT_EQ(back_of(ControlRole::help), title_blue);
    EXPECT_TRUE(bar.dwell_shown());
    EXPECT_EQ(changed(), just_close);
    rest(close_x, 5);
    EXPECT_TRUE(changed().empty());
    rest(display, 1);
    EXPECT_EQ(back_of(ControlRole::close), close_red);
    EXPECT_FALSE(bar.dwell_shown());
    EXPECT_EQ(changed(), just_close);
}

// Held, as under a pointer the face appeared under: a counting item goes dark, on the face
// and on the help window, and a dwell starts over once the hold is let go.
TEST(TitleDwell, HeldDwellsGoDarkAndStartOver) {
    for (const bool help_window : {false, true}) {
        SCOPED_TRACE(help_window ? "the help window's close" : "X");
        OnFace t;
        t.platform.help_open = help_window;
        if (help_window) t.platform.state = WindowState::minimised;
        const auto rest = [&](int ticks) { help_window ? t.rest_on_help_close(ticks) : t.rest(close_x, ticks); };
        rest(10);
        ASSERT_TRUE(t.bar.dwell_shown());
        t.bar.dwell_held();
        EXPECT_FALSE(t.bar.dwell_shown());
        EXPECT_EQ(t.back_of(ControlRole::close), close_red);
        EXPECT_FALSE(t.platform.help_close_lit);
        rest(15);
        EXPECT_TRUE(t.commands.ran.empty());
        rest(1);
        EXPECT_EQ(t.commands.ran.size(), 1u);
    }
}

// The way back for a user who cannot click: "?" minimises the calculator, and the help
// window's "close", rested on, restores it.
TEST_F(TitleBarTest, TheHelpWindowsCloseIsLitAndFiresWhileTheCalculatorIsMinimised) {
    platform.state = WindowState::minimised;
    platform.help_open = true;
    rest_on_help_close(15);
    EXPECT_TRUE(platform.help_close_lit);
    EXPECT_TRUE(commands.ran.empty());
    rest_on_help_close(1);
    EXPECT_EQ(commands.ran, Commands{"close help"});
    EXPECT_FALSE(platform.help_close_lit);
    // A minimised help window cannot be rested on.
    platform.help_minimised = true;
    rest_on_help_close(40);
    EXPECT_EQ(commands.ran.size(), 1u);
    EXPECT_FALSE(platform.help_close_lit);
}

// Where the window system does not minimise at once, or at all, the pointer stays on "?".
TEST_F(TitleBarTest, AnItemFiresOncePerRestAndAgainOnlyAfterThePointerHasLeftIt) {
    rest(help, 16);
    rest(help, 100);
    rest(ClientPoint{help.x + 1, help.y + 1}, 40);  // moving within "?" is no leaving
    EXPECT_EQ(commands.ran, Commands{"help"});
    EXPECT_EQ(back_of(ControlRole::help), title_blue) << "spent: not counting, not lit";
    EXPECT_FALSE(bar.dwell_shown());
    rest(display, 1);
    rest(help, 16);
    EXPECT_EQ(commands.ran, (Commands{"help", "help"}));
}

TEST(TitleDwell, CountsWithTheKeysDwellAndTolerance) {
    for (const int tolerance : {3, 0}) {
        OnFace t(5, tolerance);
        t.rest(ClientPoint{294, 24}, 2);  // on "X"
        t.rest(ClientPoint{296, 25}, 2);
        t.rest(ClientPoint{292, 22}, 1);  // 2.8 px from where the rest began
        EXPECT_EQ(t.commands.ran, tolerance == 3 ? Commands{"close"} : Commands{}) << tolerance;
    }
}

// The calculator stays above the help window: where both lie under the pointer, its item wins.
TEST_F(TitleBarTest, TheCalculatorsItemsComeBeforeTheHelpWindowBelowThem) {
    platform.help_open = true;
    const PixelRect button = help_close_button().pixels();
    // The help window placed so that its "close" lies under "X".
    platform.help_origin = {4 + close_x.x - (button.left + 5), 30 + close_x.y - (button.top + 5)};
    rest(close_x, 15);
    EXPECT_EQ(back_of(ControlRole::close), highlight_green);
    EXPECT_FALSE(platform.help_close_lit);
    platform.state = WindowState::minimised;
    rest(close_x, 1);
    EXPECT_EQ(back_of(ControlRole::close), close_red) << "under a minimised calculator, the help window's";
    EXPECT_TRUE(platform.help_close_lit);
}

}  // namespace
}  // namespace vitrino
