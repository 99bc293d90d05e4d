// Fuzzes the display's number conversions: nothing crashes or hangs, and every text that
// reads as a number prints back to a number equal to it within 15 significant digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "numbers/number_text.h"

namespace {

void check_round_trip(double value) {
    using vitrino::number_to_text;
    using vitrino::text_to_number;
    const auto back = text_to_number(number_to_text(value));
    if (!back) std::abort();
    // Subnormals carry fewer digits than 15; their spacing bounds the error instead.
    const double tolerance = std::max(std::fabs(value) * 1e-14, 2 * std::numeric_limits<double>::denorm_min());
    if (std::fabs(*back - value) > tolerance) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = vitrino::text_to_number(text)) {
        if (!std::isfinite(*value)) std::abort();
        check_round_trip(*value);
    }
    if (size == sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        if (std::isfinite(value)) check_round_trip(value);
    }
    return 0;
}
