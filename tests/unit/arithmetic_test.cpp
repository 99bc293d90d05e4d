// What the keys do to the display, driven through the keyboard: each row types its keys
// from a fresh start and reads the display.
#include <gtest/gtest.h>

#include "replay/session.h"

namespace vitrino {
namespace {

std::string after_typing(const std::string& keys) {
    ReplaySession s;
    s.type(keys);
    return s.calculator().display();
}

struct Case {
    std::string keys;
    std::string display;
};

void expect_displays(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(after_typing(c.keys), c.display) << "keys: " << c.keys;
}

TEST(Actions, Arithmetic) {
    expect_displays({
        {"2+3=", "5"},
        {"7-9=", "-2"},
        {"1/3=", "0.333333333333333"},
        {"6x7=", "42"},
        {"6X7=", "42"},
        {"2/3=", "0.666666666666667"},
        {"0.1+0.2=", "0.3"},
        {"2+3+4=", "7"},  // a second operator replaces the first operand
        {"5++=", "0"},
        {"2+3=+4=", "9"},  // the result is the next first operand
        {"9=", "9"},
        {"9=1", "1"},
        {"2+3==", "5"},
        {"5+3c2=", "2"},  // clear keeps the pending add, with 0 as its first operand
        {"1.5x4=", "6"},
        {"1000000x1000000000=", "1E+15"},
    });
}

TEST(Actions, FailedComputationsShowTheFirstOperand) {
    const std::string nines(309, '9');  // beyond the double range as a number
    const std::string big = "1" + std::string(308, '0');
    expect_displays({
        {"8/0=", "8"},
        {"0/0=", "0"},
        {big + "x10=", big},     // the product overflows
        {nines + "+1=", nines},  // an operand that is no number
        {nines + "-1=", nines},
        {"5+" + nines + "=", "5"},
        {".00000001%<<+2=", "1E-"},  // "1E-" is no number
    });
}

TEST(Actions, DigitsAndTheDecimalPoint) {
    expect_displays({
        {"0", "0"},
        {"00", "0"},
        {"7", "7"},
        {"70", "70"},
        {".", "0."},
        {".0", "0.0"},
        {".05", "0.05"},
        {"..", "0."},
        {"1.2.3", "1.23"},
    });
}

TEST(Actions, Backspace) {
    expect_displays({
        {"7<", "0"},
        {"<", "0"},
        {"12<", "1"},
        {"1.<", "1"},
        {"7-9=<", "0"},  // right after equals it starts over instead of leaving "-"
        {"8=<", "0"},
    });
}

TEST(Actions, AfterEquals) {
    expect_displays({
        {"8=.", "8."},
        {"8=.5", "5"},
        // Subtract and divide clear the after-equals state; add and multiply keep it.
        {"8=-.5", "0.5"},
        {"8=/.5", "0.5"},
        {"8=+.5", "5"},
        {"8=x.5", "5"},
    });
}

TEST(Actions, Percent) {
    expect_displays({
        {"50%", "0.5"},
        {"0%", "0"},
        {"200+10%=", "0.1"},
        {".00000001%", "1E-10"},
        {".00000001%<<", "1E-"},
        {".00000001%<<5", "5"},
        {".00000001%<<%", "1E-"},  // no number: percent leaves it
    });
}

TEST(Actions, EqualsResetsTheOperation) {
    ReplaySession s;
    s.type("2+3=");
    All_vitrino& c = s.calculator();
    EXPECT_EQ(c.buffer.number(), 0.0);
    EXPECT_TRUE(c.typemath == "");
    EXPECT_EQ(c.lastwasequal.number(), 1.0);
    EXPECT_EQ(c.decimalset.number(), 0.0);
    s.type("7+");
    EXPECT_EQ(c.buffer.text(), "7") << "an operator saves the display text as it stands";
    EXPECT_TRUE(c.typemath == "add");
}

TEST(Actions, AVeryLongDisplayKeepsWorking) {
    ReplaySession s;
    std::string digits;
    for (int i = 0; i < 10000; ++i) digits += static_cast<char>('1' + i % 9);
    s.type(digits);
    EXPECT_EQ(s.calculator().display(), digits);
    s.type("<+1=");
    EXPECT_EQ(s.calculator().display(), digits.substr(0, digits.size() - 1)) << "no number: shown as it was";
    s.type("5");
    EXPECT_EQ(s.calculator().display(), "5");
}

}  // namespace
}  // namespace vitrino
