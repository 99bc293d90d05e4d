// The display's number conversions: strict reading, 15-digit writing, and the round trip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/number_text.h"

namespace vitrino {
namespace {

// text_to_number accepts an optional sign, a leading or trailing point, leading zeros, either
// exponent letter and spaces around the number. An exponent too small for a double reads as zero
// rather than failing, as "1E-400" shows. A zero mantissa gives 0 whatever its exponent.
TEST(TextToNumber, ReadsDecimalNumbers) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"-2", -2},
        {"+3", 3},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5},
        {"00012", 12},
        {"1E+20", 1e20},
        {"1E-10", 1e-10},
        {"1e3", 1000},
        {"2.5E2", 250},
        {"  42  ", 42},
        {"-0", 0},
        {"1E-400", 0},
        {"0E99999", 0},
        {"0.333333333333333", 0.333333333333333},
        {"1.7976931348623157E+308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        const auto value = text_to_number(c.text);
        // ASSERT stops the case before *value could touch an empty optional, and the streamed text
        // names the case that failed.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

// Overflow is refused ("1E400", "-1E400") while underflow only reads as zero; hex, inf and nan
// spellings are refused too.
TEST(TextToNumber, RejectsEverythingElse) {
    for (const char* text :
         {"",    " ",   "-",   "+",    ".",   "-.",  "1E",       "1E-", "1E+",   "E5",    "1.2.3",
          "1,5", "1 2", "12a", "0x10", "inf", "nan", "Infinity", "--1", "1e5e5", "1E400", "-1E400"}) {
        EXPECT_FALSE(text_to_number(text).has_value()) << '"' << text << '"';
    }
}

TEST(TextToNumber, HandlesVeryLongTexts) {
    EXPECT_DOUBLE_EQ(*text_to_number(std::string(300, '9')), 1e300);
    EXPECT_FALSE(text_to_number(std::string(10000, '9')).has_value());  // beyond the double range
    // A 1 at the 321st decimal place is about 1e-321, above the smallest subnormal of about
    // 4.94e-324, so it stays nonzero; at the 401st place it falls below that and flushes to 0.
    EXPECT_GT(*text_to_number("0." + std::string(320, '0') + "1"), 0);  // still a subnormal
    EXPECT_EQ(*text_to_number("0." + std::string(400, '0') + "1"), 0);
}

TEST(NumberToText, WritesFifteenSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-2, "-2"},
        {2.5, "2.5"},
        {42, "42"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {0.0001, "0.0001"},  // the smallest plain magnitude
        {0.00001, "1E-05"},
        {1e-10, "1E-10"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},  // rounding to 15 digits reaches the exponent form
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e300 * 10, "1E+301"},
        {12.4, "12.4"},
        {-34.6, "-34.6"},
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},  // rounded up, it would not read back
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(number_to_text(c.value), c.text) << c.value;
}

TEST(NumberToText, RoundTripsWithinFifteenDigits) {
    for (double value : {1.0 / 3, -2.0 / 7, 12.4, 1e-5, 6.02214076e23, 9.999999999999999e14, 1e-300, 123.456,
                         -std::numeric_limits<double>::max(), 1.797693134862315e308}) {
        const auto back = text_to_number(number_to_text(value));
        ASSERT_TRUE(back.has_value()) << value;
        // A relative tolerance of 1e-14 absorbs what 15 digits drop. The last two values sit where
        // a 15-digit text rounded up would pass the largest double, so the test also requires that
        // they read back at all.
        EXPECT_NEAR(*back, value, std::fabs(value) * 1e-14) << value;
    }
}

}  // namespace
}  // namespace vitrino
