// A text laid out as a fixed-width label with word wrap lays it out: each line of the text a
// paragraph, broken at blanks so that each line fits the width, measured by the back end that
// knows the font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino {

// How wide a piece of text is drawn, in pixels.
using TextWidth = std::function<int(std::string_view)>;

// A paragraph's lines. A line ends before the blanks at a break, which are dropped; a word
// wider than the line stands alone on its line (and is clipped when drawn). The blanks that
// begin the paragraph are kept, as an indented line of --help needs them; those that end it
// make no line of their own.
std::vector<std::string> wrap_paragraph(std::string_view paragraph, int width, const TextWidth& measure);

// Every paragraph's lines, one paragraph after the other; an empty one is a blank line. The
// line ends that close the text, as a terminal needs them, make no lines.
std::vector<std::string> wrap_paragraphs(std::string_view text, int width, const TextWidth& measure);

}  // namespace vitrino
