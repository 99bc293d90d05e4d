// Word wrap of the help texts, measured in a fixed-pitch font of 1 px per character so that
// widths can be read off the strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "face/help_text.h"
#include "xlib/word_wrap.h"

namespace xlib {
namespace {

int one_per_char(std::string_view s) { return static_cast<int>(s.size()); }

using Lines = std::vector<std::string>;

TEST(WordWrap, BreaksAtBlanks) {
    const struct {
        const char* text;
        int width;
        Lines expected;
    } cases[] = {
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 13, {"one two three"}},
        {"one  two", 7, {"one", "two"}},                   // the blanks at a break go
        {"one  two", 8, {"one  two"}},                     // inside a line they stay
        {"unbreakable word", 5, {"unbreakable", "word"}},  // too long: alone, clipped when drawn
        {"text   ", 4, {"text"}},                          // trailing blanks make no line
        {"", 10, {}},
        {"   ", 10, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_words(c.text, c.width, one_per_char), c.expected) << '"' << c.text << "\" in " << c.width;
    }
}

TEST(WordWrap, HelpTextsKeepEveryWordAndFitTheirWidth) {
    for (const std::string_view text : {vitrino::help_text_1, vitrino::help_text_2}) {
        const Lines lines = wrap_words(text, 50, one_per_char);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 50u) << line;
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            joined += (joined.empty() ? "" : " ") + line;
        }
        std::string expected(text);
        expected.erase(expected.find_last_not_of(' ') + 1);
        EXPECT_EQ(joined, expected);
    }
}

}  // namespace
}  // namespace xlib
