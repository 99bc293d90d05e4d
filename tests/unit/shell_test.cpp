// Loading, the polling pass and the window commands: what the engine asks of the window
// system, in order, as the fake platform records it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/all_vitrino.h"
#include "replay/fake_platform.h"

namespace vitrino {
namespace {

using Commands = std::vector<std::string>;

// Loading issues exactly "show", "region", "topmost on" in that order, sets buttonpush to -1,
// timebutton to 0, inEffect to 2 and on_top_enabled to "True", and yields nowhere.
TEST(Load, SetsTheStateThenShowsShapesAndRaisesTheWindow) {
    FakePlatform platform;
    All_vitrino c(platform);
    c.load();
    EXPECT_EQ(platform.commands, (Commands{"show", "region", "topmost on"}));
    EXPECT_EQ(c.buttonpush.number(), -1.0);
    EXPECT_EQ(c.timebutton.number(), 0.0);
    EXPECT_EQ(c.inEffect, 2);
    EXPECT_EQ(c.on_top_enabled.text(), "True");
    EXPECT_FALSE(platform.region.empty());
    EXPECT_TRUE(platform.topmost);
    EXPECT_EQ(platform.yields, 0) << "loading runs no tick";
}

// A calculator that has loaded, with the commands of loading forgotten.
class Loaded : public ::testing::Test {
protected:
    Loaded() {
        c.load();
        // Clearing the recorded commands lets each test compare only what its own calls issue;
        // yields are left as they are, since loading yields nowhere.
        platform.commands.clear();
    }
    FakePlatform platform;
    All_vitrino c{platform};
};

TEST_F(Loaded, APassUndoesAMaximiseThenYieldsAndTicks) {
    ASSERT_TRUE(c.polling_pass());
    EXPECT_TRUE(platform.commands.empty()) << "a normal window is left alone";
    EXPECT_EQ(platform.yields, 2) << "the pass's yield and the keyboard poll's";

    // A maximised window is set back to normal by the next pass, and that same pass still reads
    // the pressed '7'.
    platform.state = WindowState::maximised;
    platform.press('7');
    ASSERT_TRUE(c.polling_pass());
    EXPECT_EQ(platform.commands, Commands{"state normal"});
    EXPECT_EQ(c.display(), "7") << "the pass ran its tick";
}

TEST_F(Loaded, AnEndingProgramStopsThePassBeforeItsTick) {
    platform.ending = true;  // the window went away during the pause
    platform.press('7');
    EXPECT_FALSE(c.polling_pass());
    EXPECT_EQ(c.display(), "0");
    // With the program ending, the keyboard is never queried, which is why the display stays "0".
    EXPECT_EQ(platform.key_queries, 0) << "no tick ran";
}

TEST_F(Loaded, CloseGivesUpTopmostAndEndsAtOnce) {
    c.close_program();
    EXPECT_EQ(platform.commands, (Commands{"topmost off", "end"}));
    // The yield count is taken after closing, so any later dispatch would show as a difference.
    const int yields = platform.yields;
    EXPECT_FALSE(c.polling_pass());
    EXPECT_EQ(platform.yields, yields) << "nothing is dispatched after the end";
}

TEST_F(Loaded, HelpMinimisesAndShowsAndItsCloseRestores) {
    c.show_help();
    // The calculator is minimised before help is shown; closing help restores it first, then
    // records "close help".
    EXPECT_EQ(platform.commands, (Commands{"state minimised", "help"}));
    EXPECT_TRUE(platform.help_open);
    c.close_help();
    EXPECT_EQ(platform.state, WindowState::normal);
    EXPECT_FALSE(platform.help_open);
    EXPECT_EQ(platform.commands, (Commands{"state minimised", "help", "state normal", "close help"}));
}

}  // namespace
}  // namespace vitrino
