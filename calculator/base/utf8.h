// Reading UTF-8, the one encoding of text inside the program: typed text in the replay tool,
// file names on their way to Windows' wide names.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vitrino {

// The character that starts at `at`, moving `at` past it; nothing, with `at` moved one byte,
// where the bytes there are no UTF-8 (a stray or missing continuation byte, a cut-off end).
inline std::optional<char32_t> next_utf8_character(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length != 0 && at + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (byte(at + i) & 0xC0) == 0x80;
        c = c << 6 | (byte(at + i) & 0x3F);
    }
    at += valid ? length : 1;
    if (!valid) return std::nullopt;
    return c;
}

}  // namespace vitrino
