// Which key the pointer offsets land on, and what lights up.
#include <gtest/gtest.h>

#include "replay/session.h"

namespace vitrino {
namespace {

struct HitCase {
    double h, v;
    KeyCode key;
};

TEST(HitTest, FindsTheKeyUnderThePointerWithStrictBounds) {
    const HitCase cases[] = {
        {49, 100, 7},
        {50, 100, no_key},
        {0, 100, no_key},
        {0.5, 100, 7},
        {54, 100, no_key},
        {25, 65, no_key},
        {25, 66, 7},
        {25, 137, no_key},
        {25, 136.9, 7},
        {81, 100, 8},
        {136, 100, 9},
        {192, 100, key_add},
        {250, 100, key_clear},
        {250, 180, key_percent},
        {250, 300, key_backspace},
        {250, 370, key_backspace},
        {250, 220, no_key},
        {25, 300, no_key},
        {81, 300, no_key},
        {136, 300, no_key},
        {192, 300, no_key},
        {25, 340, 0},
        {81, 340, key_decimal},
        {136, 340, key_equals},
        {192, 340, key_multiply},
        {192, 260, key_divide},
        {192, 180, key_subtract},
        {25, 260, 1},
        {81, 180, 5},
        {12.4, 100, 7},
        {49.6, 100, 7},
        {50.0001, 100, no_key},
        {25, 30, no_key},
        {-5, -5, no_key},
        {-32000, -32000, no_key},
        {70000, 70000, no_key},
    };
    for (const HitCase& c : cases) {
        ReplaySession session;
        session.move_to(c.h, c.v);
        session.tick();
        EXPECT_EQ(session.lit(), c.key) << "h=" << c.h << " v=" << c.v;
        // Only the lit key's labels are green.
        const Face& face = session.calculator().face();
        for (KeyCode code = 0; code < key_count; ++code) {
            for (std::size_t i : face.key_labels(code)) {
                ASSERT_EQ(face.control(i).back, code == c.key ? highlight_green : black) << face.control(i).name;
            }
        }
    }
}

TEST(HitTest, PublishesTheOffsetsAsText) {
    ReplaySession session;
    session.move_to(12.4, -34.6);
    session.tick();
    EXPECT_EQ(session.calculator().face().labely(), "12.4");
    EXPECT_EQ(session.calculator().face().labelx(), "-34.6");
}

// The offsets start from the client area where the frame puts it, so the hover rectangles lie
// on the drawn keys whatever the frame: just inside the top outline of 7 (client y 81) hits
// it, the gap below it (client y 155) does not.
TEST(HitTest, MeasuresFromTheClientAreaThatTheFramePlaces) {
    const struct {
        const char* what;
        WindowFrame frame;
        ScreenPoint client;
    } frames[] = {
        {"classic", FakePlatform::classic_frame, {4, 30}},
        {"Wine without a window manager", {100 * 15, 100 * 15, 372 * 15, 428 * 15, 364, 401}, {104, 123}},
        {"no frame at all", {50 * 15, 60 * 15, 364 * 15, 401 * 15, 364, 401}, {50, 60}},
    };
    const struct {
        int x, y;
        KeyCode key;
    } points[] = {{40, 81, 7}, {40, 80, no_key}, {40, 151, 7}, {40, 155, no_key}, {300, 390, key_backspace}};
    for (const auto& f : frames) {
        ReplaySession session;
        session.platform().frame = f.frame;
        for (const auto& p : points) {
            session.platform().pointer = {f.client.x + p.x, f.client.y + p.y};
            session.tick();
            EXPECT_EQ(session.lit(), p.key) << f.what << ": client " << p.x << ", " << p.y;
        }
    }
}

TEST(HitTest, FollowsAWindowMovedUnderAStillPointer) {
    ReplaySession session;
    session.move_to(25, 100);
    session.tick();
    ASSERT_EQ(session.lit(), 7);
    // The window moves 56 px left under the pointer: the pointer is now over 8.
    session.platform().frame.left_twips -= 56 * 15;
    session.tick();
    EXPECT_EQ(session.lit(), 8);
    EXPECT_EQ(session.calculator().timebutton.number(), 2.0) << "the pointer itself did not move";
}

TEST(HitTest, TheHighlightGoesOffWhenThePointerLeaves) {
    ReplaySession session;
    session.run_command("hover 18 3");
    EXPECT_EQ(session.lit(), key_percent);
    EXPECT_EQ(session.calculator().button_test.number(), 1.0) << "percent is the last hit test";
    session.run_command("point 54 100 1");
    EXPECT_EQ(session.lit(), no_key);
    EXPECT_EQ(session.calculator().button_test.number(), 0.0);
}

}  // namespace
}  // namespace vitrino
