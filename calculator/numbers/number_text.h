// The calculator's two conversions between numbers and display text. Both use "." as the
// decimal separator whatever the locale, so a display means the same on every machine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// Reads the whole text as a decimal number: optional blanks, an optional sign, digits with at
// most one ".", an optional exponent (E or e, optional sign, digits), optional blanks.
// Anything else, the empty text and a lone "-" included, gives no number. A magnitude beyond
// the double range gives no number; one too small for it reads as 0.
std::optional<double> text_to_number(std::string_view text);

// Whether the text has the form of a number, whatever its magnitude.
bool is_number_text(std::string_view text);

// Writes a finite number rounded to 15 significant digits, with no trailing zeros and no
// leading blank. Magnitudes from 1E-04 up to below 1E+15 are written plainly (0.0001,
// 123456789012345); smaller and larger ones with an exponent of at least two digits
// (1E-05, 1.5E+20). Minus zero is "0".
std::string number_to_text(double value);

}  // namespace vitrino
