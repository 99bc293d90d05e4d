// The start-up message through its interface: its lines, its size and its "OK" button laid out
// with a font of 6 px a character, the dwell on "OK" and everything that dismisses it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "message/message_dialog.h"

namespace vitrino {
namespace {

const TextWidth six_a_character = [](std::string_view text) { return static_cast<int>(text.size()) * 6; };
const TextMeasure font{six_a_character, 13};

using Lines = std::vector<std::string>;

TEST(MessageText, ParagraphsWrapAtBlanksToTheWidth) {
    const struct {
        const char* text;
        int characters;  // the width, in characters of 6 px
        Lines lines;
    } cases[] = {
        {"one two three", 13, {"one two three"}},
        {"one two three", 12, {"one two", "three"}},
        {"one   two three", 8, {"one", "two", "three"}},  // the blanks at a break go
        {"one  two", 9, {"one  two"}},                    // inside a line they stay
        {"a unbreakable b", 5, {"a", "unbreakable", "b"}},
        {"  --dwell SECONDS", 11, {"  --dwell", "SECONDS"}},  // an indented first line keeps it
        {"word   ", 4, {"word"}},
        {"   ", 10, {}},
        {"first\nsecond", 20, {"first", "second"}},
        {"as for a terminal\n\n", 20, {"as for a terminal"}},
        {"first\n\nthird", 20, {"first", "", "third"}},  // an empty paragraph: a blank line
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_paragraphs(c.text, c.characters * 6, six_a_character), c.lines) << c.text;
    }
}

TEST(MessageText, AFailedStartSaysWhyThenWhatToDo) {
    EXPECT_EQ(did_not_start_message("vitrino: --dwell: bad\n\n"),
              "vitrino: --dwell: bad\n\nThe calculator did not start. Correct the option or the settings file, and "
              "start it again.");
}

TEST(MessageLayout, TheWindowFitsItsLinesAboveACentredOk) {
    const MessageDialog message("short\n\nmessage", font);
    EXPECT_EQ(message.lines(), (Lines{"short", "", "message"}));
    // 14 margin, 3 lines of 13, 14 margin, the 26 px button, 14 margin.
    EXPECT_EQ(message.size().width, 420);
    EXPECT_EQ(message.size().height, 14 + 39 + 14 + 26 + 14);
    EXPECT_EQ(message.ok_button(), (PixelRect{166, 67, 254, 93}));
    EXPECT_EQ(message.line_box(2), (PixelRect{14, 40, 406, 53}));
}

// On a screen of 144 dpi the font the back end measures in is 1.5 times as tall (20 px, 9 a
// character), and the width, margins and button grow by the scale rule with it.
TEST(MessageLayout, AtADenserScreenTheLayoutGrowsWithTheFont) {
    const TextMeasure font_at_144{[](std::string_view text) { return static_cast<int>(text.size()) * 9; }, 20};
    const MessageDialog message("short\n\nmessage", font_at_144, std::nullopt, 1.5);
    // 21 margin, 3 lines of 20, 21 margin, the 39 px button, 21 margin; 630 wide.
    EXPECT_EQ(message.size().width, 630);
    EXPECT_EQ(message.size().height, 21 + 60 + 21 + 39 + 21);
    EXPECT_EQ(message.ok_button(), (PixelRect{249, 102, 381, 141}));
    EXPECT_EQ(message.line_box(2), (PixelRect{21, 61, 609, 81}));
}

TEST(MessageLayout, ATextTooTallForTheScreenGetsAWiderWindowAsFarAsTheScreenGoes) {
    // 40 words of 10 characters: 65 px a word with its blank, 6 to a line at the usual width.
    std::string text;
    for (int i = 0; i < 40; ++i) text += "abcdefghij ";
    const MessageDialog usual(text, font);
    EXPECT_EQ(usual.lines().size(), 7u);
    const MessageDialog wider(text, font, PixelSize{1000, 130});
    EXPECT_LE(wider.size().height, 130);
    EXPECT_GT(wider.size().width, 420);
    EXPECT_LE(wider.size().width, 1000);
    const MessageDialog widest(text, font, PixelSize{500, 20});
    EXPECT_EQ(widest.size().width, 500);
}

// A message shown with its client area at (300, 200); "OK" then lies from (466, 267) on.
constexpr ScreenPoint origin{300, 200};
constexpr ScreenPoint on_ok{500, 280};
constexpr ScreenPoint away{10, 10};

struct Shown {
    MessageDialog message{"short\n\nmessage", font};
    explicit Shown(std::optional<ScreenPoint> pointer_at_appearance = away) {
        message.tick(pointer_at_appearance, origin);
    }
    void ticks(int count, std::optional<ScreenPoint> pointer) {
        for (int i = 0; i < count; ++i) message.tick(pointer, origin);
    }
};

TEST(MessageDwell, RestingOnOkDismissesAtTheSixteenthTickLitMeanwhile) {
    Shown shown;
    EXPECT_TRUE(shown.message.idle());
    shown.ticks(15, on_ok);
    EXPECT_TRUE(shown.message.lit());
    EXPECT_FALSE(shown.message.idle());
    EXPECT_FALSE(shown.message.dismissed());
    shown.ticks(1, on_ok);
    EXPECT_TRUE(shown.message.dismissed());
}

TEST(MessageDwell, MovingLeavingOrAnUnknownPointerStartsTheCountAgain) {
    // The classic tolerance is none: a pixel's movement on "OK" is a new rest.
    const struct {
        const char* what;
        std::optional<ScreenPoint> interruption;
        bool lit;
    } cases[] = {
        {"one pixel on OK", ScreenPoint{501, 280}, true},
        {"off OK", ScreenPoint{300, 280}, false},
        {"unknown", std::nullopt, false},
    };
    for (const auto& c : cases) {
        Shown shown;
        shown.ticks(15, on_ok);
        shown.ticks(1, c.interruption);
        EXPECT_EQ(shown.message.lit(), c.lit) << c.what;
        shown.ticks(15, on_ok);
        EXPECT_FALSE(shown.message.dismissed()) << c.what;
        shown.ticks(1, on_ok);
        EXPECT_TRUE(shown.message.dismissed()) << c.what;
    }
}

TEST(MessageDwell, NothingCountsUntilTheWindowIsShown) {
    MessageDialog message("short", font);
    EXPECT_FALSE(message.idle());
    for (int i = 0; i < 40; ++i) message.tick(on_ok, std::nullopt);
    EXPECT_FALSE(message.lit());
    EXPECT_FALSE(message.dismissed());
}

TEST(MessageDwell, AWindowOpenedUnderARestingPointerFiresNothingUntilItMoves) {
    Shown shown(on_ok);
    shown.ticks(40, on_ok);
    EXPECT_FALSE(shown.message.lit());
    EXPECT_FALSE(shown.message.dismissed());
    EXPECT_TRUE(shown.message.idle());
    const ScreenPoint moved{502, 281};
    shown.ticks(15, moved);
    EXPECT_FALSE(shown.message.dismissed());
    shown.ticks(1, moved);
    EXPECT_TRUE(shown.message.dismissed());
}

TEST(MessageDismissal, EachWayOfDismissingAndWhatIsNone) {
    const ClientPoint ok{200, 80}, beside{20, 80};
    const struct {
        const char* what;
        void (*act)(MessageDialog&, ClientPoint ok, ClientPoint beside);
        bool dismissed;
    } cases[] = {
        {"click on OK", [](MessageDialog& m, ClientPoint ok, ClientPoint) { m.button_down(ok), m.button_up(ok); },
         true},
        {"press on OK, release beside",
         [](MessageDialog& m, ClientPoint ok, ClientPoint beside) { m.button_down(ok), m.button_up(beside); }, false},
        {"press beside, release on OK",
         [](MessageDialog& m, ClientPoint ok, ClientPoint beside) { m.button_down(beside), m.button_up(ok); }, false},
        {"Enter", [](MessageDialog& m, ClientPoint, ClientPoint) { m.key_pressed(MessageKey::enter); }, true},
        {"space", [](MessageDialog& m, ClientPoint, ClientPoint) { m.key_pressed(MessageKey::space); }, true},
        {"Escape", [](MessageDialog& m, ClientPoint, ClientPoint) { m.key_pressed(MessageKey::escape); }, true},
        {"another key", [](MessageDialog& m, ClientPoint, ClientPoint) { m.key_pressed(MessageKey::other); }, false},
        {"the window manager's close", [](MessageDialog& m, ClientPoint, ClientPoint) { m.close_requested(); }, true},
    };
    for (const auto& c : cases) {
        Shown shown;
        c.act(shown.message, ok, beside);
        EXPECT_EQ(shown.message.dismissed(), c.dismissed) << c.what;
    }
}

TEST(MessageDismissal, ABackEndsKeyTableNamesItsKeysAndNoOthers) {
    constexpr MessageKeyOf<int> table[] = {{13, MessageKey::enter}, {27, MessageKey::escape}};
    EXPECT_EQ(message_key(table, 27), MessageKey::escape);
    EXPECT_EQ(message_key(table, 65), MessageKey::other);
}

}  // namespace
}  // namespace vitrino
