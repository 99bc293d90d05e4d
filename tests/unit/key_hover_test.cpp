// Which key the pointer offsets land on, what lights up, and the offsets' way through the
// hidden labels' text.
#include <gtest/gtest.h>

#include "hover/key_hover.h"
#include "numbers/number_text.h"
#include "replay/fake_platform.h"

namespace vitrino {
namespace {

// The tick's hit tests, all nineteen after the keys went black: the key they lit, if any.
KeyCode run_hit_tests(KeyHover& hover, Face& face) {
    KeyHover::all_labels_black(face);
    for (KeyCode code = 0; code < key_count; ++code) hover.check_key(face, code);
    return face.lit_key();
}

// Offsets as the labels carry them.
void write_offsets(Face& face, double h, double v) {
    face.set_labely(number_to_text(h));
    face.set_labelx(number_to_text(v));
}

struct HitCase {
    double h, v;
    KeyCode key;
};

TEST(KeyHover, FindsTheKeyUnderTheOffsetsWithStrictBounds) {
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
        Face face;
        KeyHover hover;
        write_offsets(face, c.h, c.v);
        hover.read_offsets(face);
        EXPECT_EQ(run_hit_tests(hover, face), c.key) << "h=" << c.h << " v=" << c.v;
        // Only the lit key's labels are green.
        for (KeyCode code = 0; code < key_count; ++code) {
            for (std::size_t i : face.key_labels(code)) {
                ASSERT_EQ(face.control(i).back, code == c.key ? highlight_green : black) << face.control(i).name;
            }
        }
    }
}

// A window whose corner is not on a whole pixel gives fractional offsets; they go into the
// labels as text and come back as the same numbers.
TEST(KeyHover, PublishesTheOffsetsAsTextAndReadsThemBack) {
    Face face;
    KeyHover hover;
    TwipsFrame frame = in_twips(classic_frame({}, client_size));
    frame.left_twips = frame.top_twips = -6;  // 0.4 px left of and above the screen's corner
    hover.publish_offsets(face, frame, {35 + 12, 45 - 35});
    EXPECT_EQ(face.labely(), "12.4");
    EXPECT_EQ(face.labelx(), "-34.6");
    ASSERT_TRUE(hover.offsets());
    EXPECT_EQ(hover.offsets()->h, 12.4);
    EXPECT_EQ(hover.offsets()->v, -34.6);

    face.set_labelx("1E-");  // no number: nothing under the pointer, whatever the other label says
    hover.read_offsets(face);
    EXPECT_FALSE(hover.offsets());
    EXPECT_EQ(run_hit_tests(hover, face), no_key);
}

// The offsets start from the client area where the frame puts it, so the hover rectangles lie
// on the drawn keys whatever the frame: just inside the top outline of 7 (client y 81) hits
// it, the gap below it (client y 155) does not.
TEST(KeyHover, MeasuresFromTheClientAreaThatTheFramePlaces) {
    const struct {
        const char* what;
        TwipsFrame frame;
        ScreenPoint client;
    } frames[] = {
        {"classic", in_twips(classic_frame({}, client_size)), {4, 30}},
        {"Wine without a window manager", {100 * 15, 100 * 15, 372 * 15, 428 * 15, 364, 401}, {104, 123}},
        {"no frame at all", {50 * 15, 60 * 15, 364 * 15, 401 * 15, 364, 401}, {50, 60}},
    };
    const struct {
        int x, y;
        KeyCode key;
    } points[] = {{40, 81, 7}, {40, 80, no_key}, {40, 151, 7}, {40, 155, no_key}, {300, 390, key_backspace}};
    for (const auto& f : frames) {
        Face face;
        KeyHover hover;
        for (const auto& p : points) {
            hover.publish_offsets(face, f.frame, {f.client.x + p.x, f.client.y + p.y});
            EXPECT_EQ(run_hit_tests(hover, face), p.key) << f.what << ": client " << p.x << ", " << p.y;
        }
    }
}

// A window system gives whole pixels, which the engine reckons with in the classic toolkit's
// twips: each frame's insets and offsets come out as its pixels give them, to the last bit,
// however odd the frame.
TEST(KeyHover, AFrameOfWholePixelsKeepsItsPixelsThroughTwips) {
    const struct {
        const char* what;
        WindowFrame frame;
        double scale;
    } frames[] = {
        {"classic, at the screen's corner", classic_frame({}, client_size), 1},
        {"classic, left of and above the screen", classic_frame({-1234, -7}, client_size), 1},
        {"at X's last coordinates", classic_frame({32767, -32768}, client_size), 1},
        {"Wine's frame", {{100, 100}, {372, 428}, client_size}, 1},
        {"an odd frame: half-pixel insets", {{3, 11}, {369, 436}, client_size}, 1},
        {"no frame at all", {{50, 60}, client_size, client_size}, 1},
        {"a client larger than the window", {{9, 9}, {300, 300}, client_size}, 1},
        {"classic, doubled face", classic_frame({640, 480}, scaled(client_size, 2)), 2},
        {"an odd frame at 1.5", {{-77, 301}, {555, 640}, scaled(client_size, 1.5)}, 1.5},
    };
    const ScreenPoint pointers[] = {{0, 0}, {137, 251}, {-5000, 4000}, {40000, -40000}};
    for (const auto& f : frames) {
        const FrameInsets insets = frame_insets(in_twips(f.frame));
        const float side = (static_cast<float>(f.frame.outer.width) - static_cast<float>(f.frame.client.width)) / 2;
        EXPECT_EQ(insets.side, side) << f.what;
        EXPECT_EQ(insets.top,
                  static_cast<float>(f.frame.outer.height) - side - static_cast<float>(f.frame.client.height))
            << f.what;
        Face face(f.scale);
        KeyHover hover;
        for (const ScreenPoint p : pointers) {
            hover.publish_offsets(face, in_twips(f.frame), p);
            ASSERT_TRUE(hover.offsets()) << f.what;
            // Through the labels' text, as the offsets always go.
            const auto as_text = [](double offset) { return *text_to_number(number_to_text(offset)); };
            const double h = (p.x - (f.frame.corner.x + (insets.side + pointer_origin.x * f.scale))) / f.scale;
            const double v = (p.y - (f.frame.corner.y + (insets.top + pointer_origin.y * f.scale))) / f.scale;
            EXPECT_EQ(hover.offsets()->h, as_text(h)) << f.what << ", pointer " << p.x << ", " << p.y;
            EXPECT_EQ(hover.offsets()->v, as_text(v)) << f.what << ", pointer " << p.x << ", " << p.y;
        }
    }
}

TEST(KeyHover, TheHitFlagIsTheLastTestsAndTheHighlightGoesOffWhenThePointerLeaves) {
    Face face;
    KeyHover hover;
    write_offsets(face, 250, 180);
    hover.read_offsets(face);
    EXPECT_EQ(run_hit_tests(hover, face), key_percent);
    EXPECT_EQ(hover.button_test().number(), 1.0) << "percent is the last hit test";
    write_offsets(face, 54, 100);
    hover.read_offsets(face);
    EXPECT_EQ(run_hit_tests(hover, face), no_key);
    EXPECT_EQ(hover.button_test().number(), 0.0);
}

}  // namespace
}  // namespace vitrino
