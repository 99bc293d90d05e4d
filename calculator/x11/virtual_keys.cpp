// The keysym table. Letters and digits are ranges; every other key is one row. The keypad
// digits only reach the table when Num Lock is on, as on Windows (see keyboard_map.cpp).
#include "x11/virtual_keys.h"

#include <X11/keysym.h>

namespace vitrino::x11 {
namespace {

struct KeysymRow {
    KeySym keysym;
    int virtual_key;
};

constexpr KeysymRow rows[] = {
    {XK_BackSpace, 8},      {XK_Return, 13},       {XK_KP_Enter, 13},    {XK_Shift_L, 16},       {XK_Shift_R, 16},
    {XK_Pause, 19},         {XK_Caps_Lock, 20},    {XK_space, 32},       {XK_KP_Multiply, 106},  {XK_KP_Add, 107},
    {XK_KP_Separator, 108}, {XK_KP_Subtract, 109}, {XK_KP_Decimal, 110}, {XK_KP_Divide, 111},    {XK_semicolon, 186},
    {XK_equal, 187},        {XK_comma, 188},       {XK_minus, 189},      {XK_period, 190},       {XK_slash, 191},
    {XK_grave, 192},        {XK_bracketleft, 219}, {XK_backslash, 220},  {XK_bracketright, 221}, {XK_apostrophe, 222},
};

struct KeysymRange {
    KeySym first, last;
    int first_virtual_key;
};

// A keyboard's first level names letters in lower case; Windows names the key by its capital.
constexpr KeysymRange ranges[] = {
    {XK_0, XK_9, 48}, {XK_a, XK_z, 65}, {XK_A, XK_Z, 65}, {XK_KP_0, XK_KP_9, 96}, {XK_F1, XK_F24, 112},
};

}  // namespace

std::optional<int> virtual_key_for(KeySym keysym) {
    for (const KeysymRange& range : ranges) {
        if (keysym >= range.first && keysym <= range.last) {
            return range.first_virtual_key + static_cast<int>(keysym - range.first);
        }
    }
    for (const KeysymRow& row : rows) {
        if (row.keysym == keysym) return row.virtual_key;
    }
    return std::nullopt;
}

}  // namespace vitrino::x11
