// Fitting the display's text: the whole number at the largest size that holds it, and only
// past the smallest size the start cut off, never the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "face/display_fit.h"

namespace vitrino {
namespace {

// A monospaced stand-in for the bold display font, whose digits are about 11/16 of its height
// wide: 22 px a character at 32 px, 11 px at 16 px.
int width_of(std::string_view text, std::size_t step) {
    int characters = 0;
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters * display_font_height(step) * 11 / 16;
}

constexpr int inner_width = 265;  // the display's 273 px less its frame and margins

TEST(DisplayFit, TheLargestSizeThatHoldsTheWholeTextElseTheEndOfIt) {
    const struct {
        std::string text;
        int height;         // the font height chosen
        std::string shown;  // what is drawn from the fitted start on
    } cases[] = {
        {"0", 32, "0"},
        {"", 32, ""},
        {"999999999999", 32, "999999999999"},            // 12 characters, 264 px
        {"9.9999998E+15", 28, "9.9999998E+15"},          // 13: 286 px at 32, 268 at 30, 250 at 28
        {"0.333333333333333", 22, "0.333333333333333"},  // 17: 257 px at 22
        {"-1.23456789012345E+300", 16, "-1.23456789012345E+300"},
        {std::string(24, '7'), 16, std::string(24, '7')},  // 264 px at half size
        {std::string(25, '7') + "5", 16, std::string(23, '7') + "5"},
        {"1" + std::string(4999, '0') + "2", 16, std::string(23, '0') + "2"},
    };
    for (const auto& c : cases) {
        const DisplayFit fit = fit_display_text(c.text, inner_width, width_of);
        EXPECT_EQ(display_font_height(fit.step), c.height) << c.text;
        EXPECT_EQ(c.text.substr(fit.first), c.shown) << c.text;
        EXPECT_LE(width_of(c.text.substr(fit.first), fit.step), inner_width) << c.text;
    }
}

// The painters open one font per step; the first must be the face's own display font, which
// the display is drawn in whenever the text fits, and each step a smaller size than the one
// before, down to half of it, at every scale the option allows.
TEST(DisplayFit, ItsSizesRunFromTheFacesDisplayFontDownToHalfOfItAtEveryScale) {
    for (const double scale : {0.5, 0.75, 1.0, 1.1, 1.25, 1.5, 2.0, 3.3, 4.0}) {
        const int display_font = font_height(FontRole::display, scale);
        EXPECT_EQ(display_font_height(0, scale), display_font) << scale;
        for (std::size_t step = 1; step < display_font_steps; ++step) {
            EXPECT_LT(display_font_height(step, scale), display_font_height(step - 1, scale)) << scale << ": " << step;
        }
        EXPECT_NEAR(display_font_height(display_font_steps - 1, scale), display_font / 2.0, 1.0) << scale;
    }
}

TEST(DisplayFit, ACutFallsBetweenCharactersAndNoRoomShowsNothing) {
    // Two-byte characters: the shown part starts on a whole one.
    const std::string text = std::string(20, 'a') + "\xC3\xA9\xC3\xA9" + std::string(20, 'b');
    const DisplayFit fit = fit_display_text(text, 100, width_of);
    EXPECT_EQ(text.substr(fit.first), std::string(9, 'b'));
    const DisplayFit tight = fit_display_text("\xC3\xA9\xC3\xA9", 15, width_of);
    EXPECT_EQ(tight.first, 2u);

    EXPECT_EQ(fit_display_text("12", 0, width_of), (DisplayFit{display_font_steps - 1, 2}));
    EXPECT_EQ(fit_display_text("12", -5, width_of), (DisplayFit{display_font_steps - 1, 2}));
}

TEST(DisplayFit, AHugeDisplayIsNeverMeasuredWhole) {
    const std::string typed(100'000, '7');
    std::size_t longest = 0, measurements = 0;
    const DisplayFit fit = fit_display_text(typed, inner_width, [&](std::string_view text, std::size_t step) {
        longest = std::max(longest, text.size());
        ++measurements;
        return width_of(text, step);
    });
    EXPECT_EQ(typed.size() - fit.first, 24u);
    EXPECT_LE(longest, static_cast<std::size_t>(inner_width) + 1);
    EXPECT_LE(measurements, 20u);
}

}  // namespace
}  // namespace vitrino
