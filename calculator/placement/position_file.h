// The file in which --remember-position keeps the window's place between runs:
// "vitrino.position" beside the settings file, a comment line and two lines "x = N", "y = N"
// with the outer corner's screen pixels. It is replaced whole after each move, through a new
// file and a rename, so that a reader never sees half of it; a file that is missing, too
// large, not a regular file or not in this form is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace vitrino {

// The position file's path beside this settings file; "" when there is no settings file.
std::string position_file_beside(std::string_view settings_file);

// The file's text for a position, and the position in such a text.
std::string position_text(ScreenPoint at);
std::optional<ScreenPoint> parse_position_text(std::string_view text);

std::optional<ScreenPoint> read_position_file(const std::string& path);
// False when the file could not be replaced; the old one, if any, is then left as it was.
bool write_position_file(const std::string& path, ScreenPoint at);

}  // namespace vitrino
