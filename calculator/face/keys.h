// The nineteen calculator keys: their codes, where each sits in the grid, its glyph, the
// labels that draw it, and the hover rectangle that the hit tests use. Everything that names
// a key refers to this one table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/geometry.h"

namespace vitrino {

using KeyCode = std::int16_t;
inline constexpr KeyCode no_key = -1;

enum Key : KeyCode {
    key_add = 10,
    key_subtract = 11,
    key_divide = 12,
    key_multiply = 13,
    key_backspace = 14,
    key_equals = 15,
    key_clear = 16,
    key_decimal = 17,
    key_percent = 18,
};
inline constexpr int key_count = 19;

// The point of the client area that the pointer offsets are measured from. With the classic
// frame, whose client area starts 4 px right of and 30 px below the outer corner, it is the
// outer corner moved 35 px right and 45 px down.
inline constexpr ClientPoint pointer_origin{31, 15};

// The pointer offsets a key reacts to; every bound is strict.
struct HoverRect {
    double h_low, h_high, v_low, v_high;
    bool contains(double h, double v) const { return h > h_low && h < h_high && v > v_low && v < v_high; }
};

// A run of numbered labels, Label<first> to Label<last>; empty when last < first.
struct LabelRun {
    int first = 0, last = -1;
};

struct KeySpec {
    KeyCode code;
    std::string_view name;
    int column, row;  // 1-based grid cell of the top-left of the key
    int rows;         // backspace spans two
    HoverRect hover;
    // Five block rows of three, '1' filled; empty for the two keys with a caption instead.
    std::array<std::string_view, 5> figure;
    std::string_view caption_label;  // the caption label's name for those two keys
    std::array<int, 4> outline;      // left, top, right and bottom stroke label numbers
    LabelRun glyph_labels[2];        // glyph strokes, in stroke order
};

// Indexed by key code.
std::span<const KeySpec, key_count> key_table();
inline const KeySpec& key_spec(KeyCode code) { return key_table()[static_cast<std::size_t>(code)]; }

}  // namespace vitrino
