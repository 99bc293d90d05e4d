// Block-figure glyphs: a 3 x 5 figure of 8-px blocks is drawn as the 1-px outline of its
// filled blocks, one stroke label per straight run of that outline.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace vitrino {

using Figure = std::array<std::string_view, 5>;  // five rows of three, '1' filled

// A straight run of block edges, in block units: a horizontal stroke lies on block line
// `line` (0 to 5) from block column `start`; a vertical one on block column line `line`
// (0 to 3) from block row `start`.
struct Stroke {
    bool vertical;
    int line, start, length;
    bool operator==(const Stroke&) const = default;
};

// The strokes of a figure's outline, traced clockwise one closed outline after another, each
// from its top-left corner. Where two blocks touch only at a corner the outline is cut, so a
// run never passes from one block to the other through that corner.
std::vector<Stroke> glyph_strokes(const Figure& figure);

// Where a stroke lies, for a glyph whose cell has its top-left corner at (cell_left, cell_top)
// twips: each edge covers both of its end pixels, so k blocks give 8 k + 1 px.
TwipsRect stroke_rect(const Stroke& stroke, int cell_left, int cell_top);

}  // namespace vitrino
