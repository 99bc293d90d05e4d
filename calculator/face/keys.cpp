// The key table. Hover rectangles are pointer offsets from pointer_origin, 31 px right of and
// 15 px below the client area's corner; there they cover the drawn cells to within 3 px.
#include "face/keys.h"

namespace vitrino {
namespace {

// Hover bounds in pointer-offset pixels. HoverRect::contains is strict on all four sides, so the
// bounds themselves and the gaps between neighbouring ranges belong to no key: an offset of h = 50
// or h = 54 lies in no column.
constexpr HoverRect cell(double h_low, double h_high, double v_low, double v_high) {
    return {h_low, h_high, v_low, v_high};
}

// Hover ranges per grid column and row.
constexpr double col1[] = {0, 50}, col2[] = {58, 104}, col3[] = {112, 160}, col4[] = {169, 215}, col5[] = {226, 275};
// v grows downward, so key 5 at column 2, row 2 reacts to h in (58, 104) and v in (145, 215). Gaps
// of 8 to 11 px separate the rows, and 8 to 11 px separate the columns.
constexpr double row1[] = {65, 137}, row2[] = {145, 215}, row3[] = {225, 295}, row4[] = {306, 376};

// AT pairs one column's bounds with one row's for a one-cell key. Backspace is two rows tall, so
// it calls cell directly with row3's top and row4's bottom, giving v in (225, 376). The macro is
// undefined right after the table.
#define AT(c, r) cell(c[0], c[1], r[0], r[1])

// One key per row, read as the table it is.
// clang-format off
const KeySpec keys[key_count] = {
    {0, "0", 1, 4, 1, AT(col1, row4), {"111", "101", "101", "101", "111"}, {}, {43, 47, 57, 58}, {{176, 183}}},
    {1, "1", 1, 3, 1, AT(col1, row3), {"001", "001", "001", "001", "001"}, {}, {21, 28, 29, 34}, {{171, 174}}},
    {2, "2", 2, 3, 1, AT(col2, row3), {"111", "001", "111", "100", "111"}, {}, {22, 30, 31, 35}, {{159, 170}}},
    {3, "3", 3, 3, 1, AT(col3, row3), {"111", "001", "111", "001", "111"}, {}, {23, 32, 33, 36}, {{146, 157}}},
    {4, "4", 1, 2, 1, AT(col1, row2), {"101", "101", "111", "001", "001"}, {}, {13, 14, 15, 16}, {{112, 121}}},
    {5, "5", 2, 2, 1, AT(col2, row2), {"111", "100", "111", "001", "111"}, {}, {17, 18, 24, 25}, {{122, 133}}},
    {6, "6", 3, 2, 1, AT(col3, row2), {"111", "100", "111", "101", "111"}, {}, {19, 20, 26, 27}, {{134, 145}}},
    {7, "7", 1, 1, 1, AT(col1, row1), {"111", "001", "001", "001", "001"}, {}, {1, 2, 3, 4}, {{84, 89}}},
    {8, "8", 2, 1, 1, AT(col2, row1), {"111", "101", "111", "101", "111"}, {}, {5, 6, 7, 8}, {{90, 101}}},
    {9, "9", 3, 1, 1, AT(col3, row1), {"111", "101", "111", "001", "001"}, {}, {9, 10, 11, 12}, {{102, 111}}},
    {key_add, "add", 4, 1, 1, AT(col4, row1), {"000", "010", "111", "010", "000"}, {}, {37, 38, 51, 52}, {{184, 195}}},
    {key_subtract, "subtract", 4, 2, 1, AT(col4, row2), {"000", "000", "111", "000", "000"}, {}, {39, 40, 53, 54}, {{196, 199}}},
    {key_divide, "divide", 4, 3, 1, AT(col4, row3), {"010", "000", "111", "000", "010"}, {}, {41, 42, 55, 56}, {{208, 219}}},
    {key_multiply, "multiply", 4, 4, 1, AT(col4, row4), {"101", "101", "010", "101", "101"}, {}, {46, 50, 63, 64}, {{220, 239}}},
    {key_backspace, "backspace", 5, 3, 2, cell(col5[0], col5[1], row3[0], row4[1]), {}, "Label71", {69, 70, 77, 80}, {}},
    {key_equals, "equals", 3, 4, 1, AT(col3, row4), {"000", "111", "000", "111", "000"}, {}, {45, 49, 61, 62}, {{72, 72}, {244, 250}}},
    {key_clear, "clear", 5, 1, 1, AT(col5, row1), {"111", "100", "100", "100", "111"}, {}, {65, 66, 73, 74}, {{200, 207}}},
    {key_decimal, "decimal point", 2, 4, 1, AT(col2, row4), {"000", "000", "000", "000", "001"}, {}, {44, 48, 59, 60}, {{240, 243}}},
    {key_percent, "percent", 5, 2, 1, AT(col5, row2), {}, "Labelpercent", {67, 68, 75, 76}, {}},
};
// clang-format on

#undef AT

}  // namespace

// key_spec indexes this span by key code, so each entry must sit at the index equal to its own
// code. The digits 0 to 9 come first, then key_add at 10 through key_percent at 18, in the order
// the table lists them.
std::span<const KeySpec, key_count> key_table() { return std::span<const KeySpec, key_count>(keys); }

}  // namespace vitrino
