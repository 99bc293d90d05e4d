// The printable characters of the US keyboard layout.
#include "replay/us_layout.h"

#include <string_view>

namespace vitrino {
namespace {

// Each key's character without and with Shift.
struct KeyCaps {
    int virtual_key;
    std::string_view caps;
};

constexpr KeyCaps keys[] = {
    {'0', "0)"}, {'1', "1!"}, {'2', "2@"}, {'3', "3#"},  {'4', "4$"}, {'5', "5%"},  {'6', "6^"}, {'7', "7&"},
    {'8', "8*"}, {'9', "9("}, {32, "  "},  {186, ";:"},  {187, "=+"}, {188, ",<"},  {189, "-_"}, {190, ".>"},
    {191, "/?"}, {192, "`~"}, {219, "[{"}, {220, "\\|"}, {221, "]}"}, {222, "'\""},
};

}  // namespace

std::optional<UsKey> us_key_for(char c) {
    if (c >= 'a' && c <= 'z') return UsKey{c - 'a' + 'A', false};
    if (c >= 'A' && c <= 'Z') return UsKey{c, true};
    for (const KeyCaps& key : keys) {
        if (key.caps[0] == c) return UsKey{key.virtual_key, false};
        if (key.caps[1] == c) return UsKey{key.virtual_key, true};
    }
    return std::nullopt;
}

}  // namespace vitrino
