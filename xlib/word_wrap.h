// Breaks a text into lines at blanks so that each line fits a width, as a fixed-size label
// with word wrap does. It measures through a callback and so knows nothing of fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xlib {

// Blanks at a break are dropped; a word wider than the line stands alone on its line (and is
// clipped when drawn). Trailing blanks of the text make no line of their own.
std::vector<std::string> wrap_words(std::string_view text, int width,
                                    const std::function<int(std::string_view)>& measure);

}  // namespace xlib
