// The face layout: which labels draw which key, and that the strokes draw exactly the block
// outlines and cell boxes they stand for, leaving the gaps between cells empty.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "face/face.h"
#include "face/glyphs.h"
#include "raster.h"

namespace vitrino {
namespace {

TEST(Face, EveryKeyOwnsItsLabelsAndNoLabelIsShared) {
    const Face face;
    const int expected[key_count] = {12, 8, 16, 16, 14, 16, 16, 10, 16, 14, 16, 8, 16, 24, 5, 12, 12, 8, 5};
    std::set<std::size_t> seen;
    std::set<std::string> names;
    for (KeyCode code = 0; code < key_count; ++code) {
        EXPECT_EQ(face.key_labels(code).size(), static_cast<std::size_t>(expected[code])) << key_spec(code).name;
        for (std::size_t i : face.key_labels(code)) {
            EXPECT_TRUE(seen.insert(i).second) << face.control(i).name << " belongs to two keys";
            names.insert(face.control(i).name);
        }
    }
    EXPECT_EQ(seen.size(), 244u);
    EXPECT_EQ(names.size(), 244u);
    EXPECT_TRUE(names.count("Labelpercent") && names.count("Label71") && names.count("Label72"));
}

TEST(Face, PlacesTheNamedStrokesWhereTheLayoutSays) {
    const Face face;
    const struct {
        const char* name;
        TwipsRect place;
    } cases[] = {
        {"Label1", {480, 1200, 15, 1095}},   // left line of 7
        {"Label84", {720, 1440, 375, 15}},   // top of the 7 glyph
        {"Label85", {1080, 1440, 15, 615}},  // right of the 7 glyph
        {"Label80", {3840, 5880, 735, 15}},  // bottom line of backspace
        {"Labelpercent", {4200, 2880, 135, 255}}, {"Label71", {4200, 4680, 135, 255}}, {"Text1", {480, 480, 4095, 615}},
    };
    for (const auto& c : cases) {
        const TwipsRect& p = face.control(face.index_of(c.name)).place;
        EXPECT_EQ(std::tie(p.left, p.top, p.width, p.height),
                  std::tie(c.place.left, c.place.top, c.place.width, c.place.height))
            << c.name;
    }
}

// The rule itself: every block edge between a filled and an empty block is a 1-px line
// covering both of its end pixels.
Raster glyph_by_rule(const Figure& figure, int left, int top) {
    auto filled = [&](int c, int r) { return c >= 0 && c < 3 && r >= 0 && r < 5 && figure[r][c] == '1'; };
    Raster raster;
    const int x0 = left + 16, y0 = top + 16;
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < 3; ++c)
            if (filled(c, r) != filled(c, r - 1)) raster.fill({x0 + 8 * c, y0 + 8 * r, x0 + 8 * c + 9, y0 + 8 * r + 1});
    for (int c = 0; c <= 3; ++c)
        for (int r = 0; r < 5; ++r)
            if (filled(c, r) != filled(c - 1, r)) raster.fill({x0 + 8 * c, y0 + 8 * r, x0 + 8 * c + 1, y0 + 8 * r + 9});
    return raster;
}

TEST(Face, GlyphStrokesCoverExactlyTheOutlineOfTheFilledBlocks) {
    const Face face;
    for (const KeySpec& key : key_table()) {
        if (!key.caption_label.empty()) continue;
        Raster drawn;
        const auto& labels = face.key_labels(key.code);
        for (std::size_t i = 4; i < labels.size(); ++i) drawn.fill(face.control(labels[i]).pixels());
        const int left = 32 + 56 * (key.column - 1), top = 80 + 80 * (key.row - 1);
        EXPECT_TRUE(drawn == glyph_by_rule(key.figure, left, top)) << key.name;
    }
}

TEST(Face, MultiplyIsCutWhereItsBlocksTouch) {
    const auto strokes = glyph_strokes({"101", "101", "010", "101", "101"});
    EXPECT_EQ(strokes.size(), 20u);
    // No stroke runs through a corner where two blocks touch: (1,2), (2,2), (1,3), (2,3).
    for (const Stroke& s : strokes) EXPECT_EQ(s.length, s.vertical ? (s.start == 2 ? 1 : 2) : 1);
}

// Backspace included: one box of 49 x 153 px, no line between its two rows.
TEST(Face, CellOutlinesAreBoxesOfFortyNineBySeventyThree) {
    const Face face;
    for (const KeySpec& key : key_table()) {
        const auto& labels = face.key_labels(key.code);
        Raster outline;
        for (std::size_t i = 0; i < 4; ++i) outline.fill(face.control(labels[i]).pixels());
        const int left = 32 + 56 * (key.column - 1), top = 80 + 80 * (key.row - 1);
        const int bottom = top + 73 + 80 * (key.rows - 1) - 1, right = left + 48;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const bool border = x == left || x == right || y == top || y == bottom;
                ASSERT_EQ(outline.at(x, y), border) << key.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(Face, GapsBetweenCellsHoldNoControl) {
    const Raster r = visible_controls(Face{});
    for (int x0 : {81, 137, 193, 249})
        for (int x = x0; x <= x0 + 6; ++x)
            for (int y = 80; y <= 392; ++y) ASSERT_FALSE(r.at(x, y)) << x << "," << y;
    for (int y0 : {153, 233, 313})
        for (int y = y0; y <= y0 + 6; ++y)
            for (int x = 32; x < (y0 == 313 ? 249 : 305); ++x) ASSERT_FALSE(r.at(x, y)) << x << "," << y;
    for (int y = 73; y <= 79; ++y)
        for (int x = 0; x < r.width(); ++x) ASSERT_FALSE(r.at(x, y)) << x << "," << y;
    // The hidden coordinate labels never show.
    for (int y = 24; y < 65; ++y)
        for (int x = 336; x < r.width(); ++x) ASSERT_FALSE(r.at(x, y)) << x << "," << y;
}

TEST(Face, ColouringAKeyTouchesOnlyItsLabels) {
    Face face;
    const auto before = face.controls();
    face.set_key_colour(key_backspace, highlight_green);
    EXPECT_EQ(face.lit_key(), key_backspace);
    const auto& lit = face.key_labels(key_backspace);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const bool owned = std::find(lit.begin(), lit.end(), i) != lit.end();
        EXPECT_EQ(face.control(i).back, owned ? highlight_green : before[i].back) << before[i].name;
        EXPECT_EQ(face.control(i).place.left, before[i].place.left);
        EXPECT_EQ(face.control(i).text_colour, before[i].text_colour);
    }
}

// Both painters place captions by this rule: one-sign captions in the middle of their small
// boxes, the title and the display's text from the left, even a display showing "0".
TEST(Face, OnlyOneCharacterLabelCaptionsAreCentred) {
    const Face face;
    const struct {
        const char* name;
        TextAlign align;
    } cases[] = {
        {"Label83", TextAlign::centre}, {"Label82", TextAlign::centre}, {"Labelpercent", TextAlign::centre},
        {"Label71", TextAlign::centre}, {"Label81", TextAlign::left},   {"Text1", TextAlign::left},
    };
    for (const auto& c : cases) EXPECT_EQ(caption_align(face.control(face.index_of(c.name))), c.align) << c.name;
}

// Both painters keep one font per role that the face's controls use and draw each caption in
// its role's own; a role without a font of the face's falls back to the standard one.
TEST(Face, EveryCaptionIsDrawnInItsRolesOwnFont) {
    const Face face;
    for (const Control& control : face.controls()) {
        if (control.caption.empty()) continue;
        EXPECT_LT(face_font_index(control.font), face_font_count) << control.name;
        EXPECT_EQ(face_font_index(control.font), static_cast<std::size_t>(control.font)) << control.name;
    }
    EXPECT_EQ(face_font_index(FontRole::dialog), face_font_index(FontRole::standard));
}

}  // namespace
}  // namespace vitrino
