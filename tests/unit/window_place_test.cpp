// What the engine does about the window's place: each move remembered once it has come to rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>

#include "app/all_vitrino.h"
#include "placement/position_file.h"
#include "placement/window_place.h"
#include "replay/fake_platform.h"

namespace vitrino {

// Declared in namespace vitrino beside ScreenPoint so gtest finds it by argument-dependent lookup
// and prints points in failure messages.
void PrintTo(const ScreenPoint& p, std::ostream* out);  // placement_test.cpp

namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, so platform exists before engine's initializer passes it
// to the engine's constructor.
struct Calculator {
    explicit Calculator(WindowPlace place, Settings settings = {})
        : engine(platform, std::move(settings), std::move(place)) {}
    // One step of the engine's polling loop per count.
    void passes(int count) {
        for (int i = 0; i < count; ++i) engine.polling_pass();
    }
    FakePlatform platform;
    All_vitrino engine;
};

class RememberedPosition : public testing::Test {
protected:
    // A randomly numbered folder under the temporary directory keeps separate runs from sharing a
    // position file. The destructor removes it with everything inside. folder_ and file_ are
    // declared before keeper_, which is built from file_.
    RememberedPosition()
        : folder_(fs::temp_directory_path() / ("vitrino-remember-test-" + std::to_string(std::random_device{}()))),
          file_((folder_ / "vitrino.position").string()),
          keeper_(file_) {
        // The keeper is told the window opened before any pass runs.
        keeper_.opened(platform_);
    }
    ~RememberedPosition() override { fs::remove_all(folder_); }

    // The keeper learns of a move only through the fake frame's corner.
    void move_window_to(int x, int y) { platform_.frame.corner = {x, y}; }
    void passes(int count, bool dragging = false) {
        for (int i = 0; i < count; ++i) keeper_.after_pass(platform_, dragging);
    }
    std::optional<ScreenPoint> kept() const { return read_position_file(file_); }

    fs::path folder_;
    std::string file_;
    FakePlatform platform_;
    PositionKeeper keeper_;
};

TEST_F(RememberedPosition, NothingIsWrittenUntilTheWindowMoves) {
    passes(10);
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(keeper_.settled());
}

// The first pass after a move sees the corner change and writes nothing. The second pass, seeing
// the same corner again, writes it. Once written, that corner is not written again even after the
// file is deleted. A fresh move, even far off the main screen, is kept two passes later.
TEST_F(RememberedPosition, AMoveIsKeptOnceItHasComeToRestAndOnlyOnce) {
    move_window_to(300, 200);
    passes(1);
    EXPECT_EQ(kept(), std::nullopt) << "still moving, as far as the engine can tell";
    EXPECT_FALSE(keeper_.settled());
    passes(1);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));
    EXPECT_TRUE(keeper_.settled());

    fs::remove(file_);
    passes(10);
    EXPECT_FALSE(fs::exists(file_)) << "the same place is not written again";

    move_window_to(-1500, 40);
    passes(2);
    EXPECT_EQ(kept(), (ScreenPoint{-1500, 40}));
}

// No write happens during any pass flagged as dragging. Two ordinary passes afterwards keep the
// corner. While the window is minimised, its corner is never written, so the file keeps (300,
// 200).
TEST_F(RememberedPosition, NotWhileDraggedOrMinimised) {
    move_window_to(300, 200);
    passes(5, true);
    EXPECT_FALSE(fs::exists(file_)) << "dragging";
    passes(2);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));

    platform_.state = WindowState::minimised;
    move_window_to(-32000, -32000);  // where Windows parks a minimised window
    passes(5);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));
}

// The pointer starts at (-100, -100) before load. Between left_button_down and left_button_up on
// the title, the engine counts as dragging and writes nothing. Two passes after the release write
// the frame's corner. The folder is removed even when an EXPECT fails, since EXPECT does not end
// the test.
TEST(RememberedPositionOfTheCalculator, ADragIsKeptWhereTheLeftButtonLetsGo) {
    const fs::path folder =
        fs::temp_directory_path() / ("vitrino-remember-test-" + std::to_string(std::random_device{}()));
    const std::string file = (folder / "vitrino.position").string();
    Calculator c({.position_file = file});
    c.platform.pointer = {-100, -100};
    c.engine.load();
    c.engine.left_button_down({100, 20});  // on the title
    c.platform.frame.corner.x = 300;
    c.passes(5);
    EXPECT_FALSE(fs::exists(file)) << "dragging";
    c.engine.left_button_up({100, 20});
    c.passes(2);
    EXPECT_EQ(read_position_file(file), (ScreenPoint{300, 0}));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vitrino
