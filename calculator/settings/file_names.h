// File names are UTF-8 throughout the program. Windows takes a name outside the ANSI code
// page only as UTF-16, so the Windows builds open files by the wide name made here.
#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// UTF-8 to the UTF-16 that Windows names files in (std::filesystem would do it too, at the
// price of more than half a megabyte in the static program). A byte that is no UTF-8 becomes
// U+FFFD, which no file name holds, so a broken name fails to open rather than opening another.
inline std::wstring wide_file_name(std::string_view utf8) {
    std::wstring wide;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
        const unsigned char lead = byte(i);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (byte(i + k) & 0xC0) == 0x80;
            c = c << 6 | (byte(i + k) & 0x3F);
        }
        if (!valid) {
            wide += L'\xFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
        i += length;
    }
    return wide;
}

}  // namespace vitrino
