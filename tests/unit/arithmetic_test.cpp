// What the keys do to the display and the pending operation: each row fires the keys that its
// characters name (as the keyboard maps them) from a fresh start, and reads the display.
#include <gtest/gtest.h>

#include "arithmetic/arithmetic.h"
#include "keyboard/keymap.h"

namespace vitrino {
namespace {

// The arithmetic with its display, as loading leaves them.
struct Calculation {
    Calculation() { arithmetic.set_initial_state(); }
    void fire(std::string_view keys) {
        for (const char c : keys) {
            const auto key = key_for_text(std::string_view(&c, 1));
            ASSERT_TRUE(key) << "no key is typed as '" << c << "'";
            arithmetic.fire(*key, display);
        }
    }
    Arithmetic arithmetic;
    std::string display = "0";
};

std::string after_typing(const std::string& keys) {
    Calculation c;
    c.fire(keys);
    return c.display;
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
    Calculation c;
    c.fire("2+3=");
    const Arithmetic& a = c.arithmetic;
    EXPECT_EQ(a.buffer().number(), 0.0);
    EXPECT_TRUE(a.typemath() == "");
    EXPECT_EQ(a.lastwasequal().number(), 1.0);
    EXPECT_EQ(a.decimalset().number(), 0.0);
    c.fire("7+");
    EXPECT_TRUE(a.buffer().is_text());
    EXPECT_EQ(a.buffer().text(), "7") << "an operator saves the display text as it stands";
    EXPECT_TRUE(a.typemath() == "add");
}

TEST(Actions, AVeryLongDisplayKeepsWorking) {
    Calculation c;
    std::string digits;
    for (int i = 0; i < 10000; ++i) digits += static_cast<char>('1' + i % 9);
    c.fire(digits);
    EXPECT_EQ(c.display, digits);
    c.fire("<+1=");
    EXPECT_EQ(c.display, digits.substr(0, digits.size() - 1)) << "no number: shown as it was";
    c.fire("5");
    EXPECT_EQ(c.display, "5");
}

}  // namespace
}  // namespace vitrino
