// The loosely typed field value.
#include <gtest/gtest.h>

#include "numbers/value.h"

namespace vitrino {
namespace {

// A default Value is empty. It reads as the number 0 and the text "", and compares equal to "" but
// to no other text.
TEST(Value, EmptyReadsAsZeroAndAsEmptyText) {
    const Value empty;
    EXPECT_TRUE(empty.is_empty());
    EXPECT_EQ(empty.number(), 0.0);
    EXPECT_EQ(empty.text(), "");
    EXPECT_TRUE(empty == "");
    EXPECT_FALSE(empty == "add");
}

// A Value takes the kind of what is assigned. Text that parses is still readable as a number. The
// sum 0.1 + 0.2 formats as "0.3", true reads as -1, and "1E-" is no number, so only number_or_zero
// yields 0.
TEST(Value, TakesTheKindOfWhatIsAssigned) {
    Value v = std::int16_t{-1};
    EXPECT_EQ(v.number(), -1.0);
    EXPECT_EQ(v.text(), "-1");
    v = "12.5";
    EXPECT_TRUE(v.is_text());
    EXPECT_EQ(v.number(), 12.5);
    v = 0.1 + 0.2;
    EXPECT_EQ(v.text(), "0.3");
    v = true;
    EXPECT_EQ(v.number(), -1.0);
    v = "1E-";
    EXPECT_FALSE(v.number().has_value());
    EXPECT_EQ(v.number_or_zero(), 0.0);
}

// Text compares case-sensitively, and non-empty text never equals "".
TEST(Value, ComparesTextExactly) {
    const Value add = "add";
    EXPECT_TRUE(add == "add");
    EXPECT_FALSE(add == "Add");
    EXPECT_FALSE(add == "");
}

}  // namespace
}  // namespace vitrino
