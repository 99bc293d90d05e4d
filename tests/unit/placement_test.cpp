// Where the window opens: geometry strings, a given or remembered place kept on a monitor,
// and the native default on the pointer's monitor, clear of the pointer. Screens are tables of
// monitors; the window is the native one, 372 x 435 with its client area at (4, 30): the
// classic frame.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "placement/opening.h"

namespace vitrino {

void PrintTo(const ScreenPoint& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }

namespace {

// Made on first use: the face it is measured on is built from tables of other files.
const WindowShape& native_window() {
    static const WindowShape shape = classic_window_shape();
    return shape;
}

// One monitor; a 1920 x 1080 primary with a 1280 x 1024 one to its right; the primary alone.
const ScreenLayout single{{0, 0, 1024, 768}, {{0, 0, 1024, 768}}};
const ScreenLayout pair{{0, 0, 3200, 1080}, {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}}};
const ScreenLayout primary_only{{0, 0, 1920, 1080}, {{0, 0, 1920, 1080}}};

TEST(Geometry, ReadsXStyleCornersStrictly) {
    const struct {
        const char* text;
        std::optional<GeometryOption> geometry;
    } cases[] = {
        {"+10+20", GeometryOption{10, 20, false, false}},
        {"-0-0", GeometryOption{0, 0, true, true}},
        {"-15+0", GeometryOption{15, 0, true, false}},
        {"+0-7", GeometryOption{0, 7, false, true}},
        {"+-1280+-5", GeometryOption{-1280, -5, false, false}},  // left of and above the origin
        {"+32767-32767", GeometryOption{32767, 32767, false, true}},
        {"+007+0", GeometryOption{7, 0, false, false}},
        {"", std::nullopt},
        {"10+20", std::nullopt},
        {"+10", std::nullopt},
        {"+10+", std::nullopt},
        {"+10+20+30", std::nullopt},
        {"372x435+10+20", std::nullopt},
        {" +10+20", std::nullopt},
        {"+10+20 ", std::nullopt},
        {"+1 0+20", std::nullopt},
        {"--10+20", std::nullopt},
        {"-+10+20", std::nullopt},
        {"++10+20", std::nullopt},
        {"+1.5+20", std::nullopt},
        {"+0x10+20", std::nullopt},
        {"+32768+0", std::nullopt},
        {"+99999999999999999999+0", std::nullopt},
        {"+\xD9\xA3+0", std::nullopt},  // an Arabic-Indic digit
    };
    for (const auto& c : cases) EXPECT_EQ(parse_geometry(c.text), c.geometry) << c.text;
}

TEST(Geometry, CountsNegativeValuesFromTheFarEdgesOfTheWholeScreen) {
    const PixelRect virtual_screen{-1280, -200, 1920, 1080};  // a monitor left of and above the primary
    const struct {
        GeometryOption geometry;
        PixelRect whole;
        ScreenPoint corner;
    } cases[] = {
        {{10, 20, false, false}, single.whole, {10, 20}},
        {{0, 0, true, true}, single.whole, {652, 333}},
        {{10, 5, true, false}, single.whole, {642, 5}},
        {{0, 0, false, false}, virtual_screen, {0, 0}},  // +X+Y are screen coordinates
        {{0, 0, true, true}, virtual_screen, {1548, 645}},
        {{-1280, -200, false, false}, virtual_screen, {-1280, -200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(geometry_corner(c.geometry, c.whole, native_window().outer), c.corner)
            << c.geometry.x << (c.geometry.from_right ? " from the right, " : ", ") << c.geometry.y;
    }
}

TEST(Placement, KeepsAPlaceWhoseTitleBarCanBeTakenHoldOfElseMovesOntoTheNearestMonitor) {
    // The title bar lies at (36, 46) to (309, 63) of the window.
    const struct {
        const char* what;
        ScreenLayout screen;
        ScreenPoint corner, placed;
    } cases[] = {
        {"inside a monitor", single, {100, 100}, {100, 100}},
        {"on the second monitor", pair, {2500, 300}, {2500, 300}},
        {"across the seam", pair, {1800, 300}, {1800, 300}},
        {"on a monitor that is gone", primary_only, {2500, 300}, {1548, 300}},
        {"far off every monitor", primary_only, {-5000, -5000}, {0, 0}},
        {"44 px of the title bar on the screen", primary_only, {1840, 100}, {1840, 100}},
        {"34 px of it", primary_only, {1850, 100}, {1548, 100}},
        {"its lower 13 px below the top edge", primary_only, {100, -50}, {100, -50}},
        {"its lower 3 px", primary_only, {100, -60}, {100, 0}},
        {"below the shorter monitor", pair, {2500, 1040}, {2500, 589}},
        {"no monitors known: the whole screen", ScreenLayout{{0, 0, 800, 600}, {}}, {900, 50}, {428, 50}},
        {"a monitor smaller than the window", ScreenLayout{{0, 0, 300, 300}, {}}, {500, 500}, {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(onto_a_monitor(c.corner, native_window(), c.screen), c.placed) << c.what;
}

// Systems list their monitors in an order of their own: the primary goes first, and wins when
// a place lies as near to another monitor, as a window straddling the seam below two does.
TEST(Placement, ThePrimaryMonitorComesFirst) {
    const PixelRect left{0, 0, 1920, 1080}, right{1920, 0, 3840, 1080}, above{0, -1024, 1280, 0};
    const PixelRect whole{0, -1024, 3840, 1080};
    const struct {
        const char* what;
        std::vector<Monitor> listed;
        std::vector<PixelRect> monitors;
    } cases[] = {
        {"listed last", {{left}, {right, true}}, {right, left}},
        {"listed between others", {{above}, {right, true}, {left}}, {right, above, left}},
        {"listed first", {{left, true}, {right}}, {left, right}},
        {"none named", {{right}, {left}}, {right, left}},
        {"none listed", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(screen_layout(whole, c.listed).monitors, c.monitors) << c.what;

    const ScreenPoint straddling{1920 - 186, 2000};
    EXPECT_EQ(onto_a_monitor(straddling, native_window(), screen_layout(whole, cases[0].listed)),
              (ScreenPoint{1920, 1080 - 435}));
}

TEST(Placement, OpensCentredOnThePointersMonitorButClearOfThePointer) {
    const struct {
        const char* what;
        ScreenLayout screen;
        ScreenPoint pointer, corner;
    } cases[] = {
        {"pointer in a corner", single, {0, 0}, {326, 166}},
        // Centred, the window would lie under it; above and below there is no room.
        {"pointer at the screen's centre", single, {512, 384}, {124, 166}},
        {"pointer just right of the centred window", single, {715, 384}, {326, 166}},
        {"pointer on the primary", pair, {100, 100}, {774, 322}},
        {"pointer at the primary's centre", pair, {960, 540}, {572, 322}},
        {"pointer on the second monitor", pair, {2000, 900}, {2374, 294}},
        {"pointer on the second monitor's first column", pair, {1920, 500}, {2374, 294}},
        {"pointer at its centre", pair, {2560, 500}, {2172, 294}},
        {"pointer between monitors: the nearest one", pair, {2000, 1050}, {2374, 294}},
        {"no monitors known: the whole screen", ScreenLayout{{0, 0, 800, 600}, {}}, {0, 0}, {214, 82}},
        {"too small a monitor: centred all the same", ScreenLayout{{0, 0, 400, 460}, {}}, {200, 230}, {14, 12}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clear_of_pointer(c.screen, c.pointer, native_window().outer), c.corner) << c.what;
}

TEST(Placement, TheCommandLinesGeometryThenTheRememberedPlaceThenTheFilesGeometry) {
    const GeometryOption top_left{10, 10, false, false};
    const ScreenPoint remembered{500, 200};
    const struct {
        const char* what;
        PlaceRequest request;
        DefaultPlace default_place;
        std::optional<ScreenPoint> corner;
    } cases[] = {
        {"nothing asked, Windows", {}, DefaultPlace::window_system, std::nullopt},
        {"nothing asked, X", {}, DefaultPlace::clear_of_pointer, ScreenPoint{326, 166}},
        {"--geometry", {top_left, true, std::nullopt}, DefaultPlace::window_system, ScreenPoint{10, 10}},
        {"--geometry over a remembered place",
         {top_left, true, remembered},
         DefaultPlace::window_system,
         ScreenPoint{10, 10}},
        {"a remembered place over the file's geometry",
         {top_left, false, remembered},
         DefaultPlace::clear_of_pointer,
         remembered},
        {"the file's geometry alone",
         {top_left, false, std::nullopt},
         DefaultPlace::clear_of_pointer,
         ScreenPoint{10, 10}},
        {"a remembered place alone", {std::nullopt, false, remembered}, DefaultPlace::window_system, remembered},
        {"a remembered place off the screen",
         {std::nullopt, false, ScreenPoint{2000, 200}},
         DefaultPlace::window_system,
         ScreenPoint{652, 200}},
    };
    for (const auto& c : cases) {
        const Opening opening = choose_opening(c.request, single, {1000, 700}, native_window(), c.default_place);
        EXPECT_EQ(opening.corner, c.corner) << c.what;
    }
}

}  // namespace
}  // namespace vitrino
