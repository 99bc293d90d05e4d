// The position file: its place beside the settings file, its text read strictly, and its
// replacement through a new file, which leaves no stray file and writes through no link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "placement/position_file.h"

namespace vitrino {

// Google Test finds PrintTo by argument-dependent lookup in vitrino, so failed point comparisons
// print as (x, y).
void PrintTo(const ScreenPoint& p, std::ostream* out);  // placement_test.cpp

namespace {

namespace fs = std::filesystem;

// Only the settings file's folder is kept; its own name never matters. An empty settings path
// gives an empty position path.
TEST(PositionFile, LiesBesideTheSettingsFile) {
    EXPECT_EQ(position_file_beside("/home/u/.config/vitrino/vitrino.conf"), "/home/u/.config/vitrino/vitrino.position");
    EXPECT_EQ(position_file_beside("/etc/my.conf"), "/etc/vitrino.position");
    EXPECT_EQ(position_file_beside("my.conf"), "vitrino.position");
    EXPECT_EQ(position_file_beside(""), "");
}

// Comment and blank lines, CRLF endings and spaces or tabs around the parts are allowed. x and y
// may come in either order, but each must appear exactly once, in lowercase, as an optionally
// negative decimal that fits. Any other line voids the whole file. The second loop checks that
// position_text writes what the parser reads.
TEST(PositionFile, ReadsTwoCoordinatesAndNothingElse) {
    const struct {
        const char* text;
        std::optional<ScreenPoint> position;
    } cases[] = {
        {"x = 120\ny = 340\n", ScreenPoint{120, 340}},
        {"# note\r\n\r\n  y=-40\t\r\n\tx =  -1280  \r\n", ScreenPoint{-1280, -40}},
        {"x = 0\ny = 0", ScreenPoint{0, 0}},
        {"", std::nullopt},
        {"x = 120\n", std::nullopt},
        {"x = 120\ny = 340\nx = 5\n", std::nullopt},
        {"x = 120\ny = 340\nz = 5\n", std::nullopt},
        {"x = 120\ny = 340\ngarbage\n", std::nullopt},
        {"x = 12a\ny = 340\n", std::nullopt},
        {"x = \ny = 340\n", std::nullopt},
        {"x = +5\ny = 340\n", std::nullopt},
        {"x = 1.5\ny = 340\n", std::nullopt},
        {"x = 99999999999999999999\ny = 0\n", std::nullopt},
        {"X = 1\nY = 2\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_position_text(c.text), c.position) << c.text;
    for (const ScreenPoint p : {ScreenPoint{0, 0}, ScreenPoint{-1920, 5}, ScreenPoint{32767, -32767}}) {
        EXPECT_EQ(parse_position_text(position_text(p)), p);
    }
}

// Each test gets its own folder under the temp directory, named with a random number so that
// concurrent runs do not share it. The destructor removes the folder with everything left inside.
class PositionFiles : public testing::Test {
protected:
    PositionFiles()
        : folder_(fs::temp_directory_path() / ("vitrino-position-test-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~PositionFiles() override { fs::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string contents(const fs::path& file) {
        std::ostringstream text;
        // Binary mode returns the bytes unchanged, with no line-end translation.
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }
    // Sorting makes comparisons independent of directory order. The tests use this to show that no
    // temporary file survives a write.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// The second write must wholly replace the first, and afterwards only the target name may remain
// in the folder.
TEST_F(PositionFiles, AWrittenPositionReadsBackAndReplacesTheOldOneWholly) {
    const std::string file = path("vitrino.position");
    ASSERT_TRUE(write_position_file(file, {-1280, 200}));
    EXPECT_EQ(read_position_file(file), (ScreenPoint{-1280, 200}));
    ASSERT_TRUE(write_position_file(file, {5, 6}));
    EXPECT_EQ(read_position_file(file), (ScreenPoint{5, 6}));
    EXPECT_EQ(files(), std::vector<std::string>{"vitrino.position"}) << "no new file is left behind";
}

TEST_F(PositionFiles, TheFolderIsMadeWhenMissing) {
    const std::string file = path("config/vitrino/vitrino.position");
    ASSERT_TRUE(write_position_file(file, {1, 2}));
    EXPECT_EQ(read_position_file(file), (ScreenPoint{1, 2}));
}

TEST_F(PositionFiles, MissingMalformedOversizedOrOddFilesAreIgnored) {
    EXPECT_EQ(read_position_file(path("missing")), std::nullopt);
    EXPECT_EQ(read_position_file(""), std::nullopt);
    std::ofstream(path("broken"), std::ios::binary) << "x = 1\ny = \x01\x02\n";
    EXPECT_EQ(read_position_file(path("broken")), std::nullopt);
    // Text made only of '#' would parse as comment, so this file is refused for its size, not its
    // content.
    std::ofstream(path("huge"), std::ios::binary) << "x = 1\ny = 2\n" << std::string(5000, '#');
    EXPECT_EQ(read_position_file(path("huge")), std::nullopt);
    fs::create_directory(path("folder"));
    EXPECT_EQ(read_position_file(path("folder")), std::nullopt);
#ifndef _WIN32
    // A FIFO with no writer would block an ordinary open for reading, so the reader has to pass
    // over files that are not regular.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(read_position_file(path("pipe")), std::nullopt) << "a pipe neither hangs the start nor counts";
#endif
}

// The write replaces the link itself with a regular file; the file the link pointed to keeps its
// text "precious".
TEST_F(PositionFiles, ALinkPlantedAtTheNameIsReplacedNotWrittenThrough) {
    const std::string elsewhere = path("elsewhere");
    std::ofstream(elsewhere, std::ios::binary) << "precious";
    fs::create_symlink(elsewhere, path("vitrino.position"));
    ASSERT_TRUE(write_position_file(path("vitrino.position"), {7, 8}));
    EXPECT_EQ(contents(elsewhere), "precious");
    EXPECT_FALSE(fs::is_symlink(path("vitrino.position")));
    EXPECT_EQ(read_position_file(path("vitrino.position")), (ScreenPoint{7, 8}));
}

TEST_F(PositionFiles, AFileThatCannotBeReplacedReportsIt) {
    // A non-empty folder cannot be renamed over, so the write fails. It must report false and
    // delete its own temporary file.
    fs::create_directories(path("vitrino.position/inside"));  // a non-empty folder at the name
    EXPECT_FALSE(write_position_file(path("vitrino.position"), {1, 2}));
    EXPECT_EQ(files(), std::vector<std::string>{"vitrino.position"}) << "the new file is removed again";
    EXPECT_FALSE(write_position_file("", {1, 2}));
}

}  // namespace
}  // namespace vitrino
