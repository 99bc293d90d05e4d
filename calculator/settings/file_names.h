// File names are UTF-8 throughout the program. Windows takes a name outside the ANSI code
// page only as UTF-16, so the Windows builds open files by the wide name made here.
#pragma once

#include <string>
#include <string_view>

#include "base/utf8.h"

namespace vitrino {

// UTF-8 to the UTF-16 that Windows names files in (std::filesystem would do it too, at the
// price of more than half a megabyte in the static program). A byte that is no UTF-8 becomes
// U+FFFD, which no file name holds, so a broken name fails to open rather than opening another.
inline std::wstring wide_file_name(std::string_view utf8) {
    std::wstring wide;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = next_utf8_character(utf8, at).value_or(0xFFFD);
        if (c >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(c);
        }
    }
    return wide;
}

}  // namespace vitrino
