// Which key of a US keyboard types a character, and whether Shift is held for it.
#pragma once

#include <optional>

namespace vitrino {

struct UsKey {
    int virtual_key;
    bool shift;
};

std::optional<UsKey> us_key_for(char c);

}  // namespace vitrino
