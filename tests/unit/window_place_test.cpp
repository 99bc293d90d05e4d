// What the engine does about the window's place: each move remembered once it has come to rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <random>

#include "app/all_vitrino.h"
#include "placement/position_file.h"
#include "replay/fake_platform.h"

namespace vitrino {

void PrintTo(const ScreenPoint& p, std::ostream* out);  // placement_test.cpp

namespace {

namespace fs = std::filesystem;

struct Calculator {
    explicit Calculator(WindowPlace place, Settings settings = {})
        : engine(platform, std::move(settings), std::move(place)) {}
    void passes(int count) {
        for (int i = 0; i < count; ++i) engine.polling_pass();
    }
    FakePlatform platform;
    All_vitrino engine;
};

class RememberedPosition : public testing::Test {
protected:
    RememberedPosition()
        : folder_(fs::temp_directory_path() / ("vitrino-remember-test-" + std::to_string(std::random_device{}()))),
          file_((folder_ / "vitrino.position").string()),
          c_({.position_file = file_}) {
        c_.platform.pointer = {-100, -100};
        c_.engine.load();
    }
    ~RememberedPosition() override { fs::remove_all(folder_); }

    void move_window_to(int x, int y) {
        c_.platform.frame.left_twips = static_cast<float>(x * twips_per_pixel);
        c_.platform.frame.top_twips = static_cast<float>(y * twips_per_pixel);
    }
    std::optional<ScreenPoint> kept() const { return read_position_file(file_); }

    fs::path folder_;
    std::string file_;
    Calculator c_;
};

TEST_F(RememberedPosition, NothingIsWrittenUntilTheWindowMoves) {
    c_.passes(10);
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(RememberedPosition, AMoveIsKeptOnceItHasComeToRestAndOnlyOnce) {
    move_window_to(300, 200);
    c_.passes(1);
    EXPECT_EQ(kept(), std::nullopt) << "still moving, as far as the engine can tell";
    c_.passes(1);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));

    fs::remove(file_);
    c_.passes(10);
    EXPECT_FALSE(fs::exists(file_)) << "the same place is not written again";

    move_window_to(-1500, 40);
    c_.passes(2);
    EXPECT_EQ(kept(), (ScreenPoint{-1500, 40}));
}

TEST_F(RememberedPosition, NotWhileDraggedOrMinimised) {
    c_.engine.left_button_down({100, 20});  // on the title
    move_window_to(300, 200);
    c_.passes(5);
    EXPECT_FALSE(fs::exists(file_)) << "dragging";
    c_.engine.left_button_up({100, 20});
    c_.passes(2);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));

    c_.platform.state = WindowState::minimised;
    move_window_to(-32000, -32000);  // where Windows parks a minimised window
    c_.passes(5);
    EXPECT_EQ(kept(), (ScreenPoint{300, 200}));
}

}  // namespace
}  // namespace vitrino
