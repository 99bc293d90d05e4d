// Keyboards as Xkb describes them, for tests that need no display: the keycodes of the evdev
// driver with a US and a French layout. Only the keys the tests press are there.
#pragma once

#include <X11/keysym.h>

#include "x11/keyboard_map.h"

namespace vitrino::x11::test_keyboards {

inline constexpr unsigned escape = 9, digit_1 = 10, digit_0 = 19, equal = 21, a_or_q = 38, left_shift = 50, c = 54,
                          right_shift = 62, keypad_1 = 87, keypad_decimal = 91;

inline const KeyboardDescription us = {
    {escape, "ESC", {XK_Escape, NoSymbol}},
    {digit_1, "AE01", {XK_1, XK_exclam}},
    {11, "AE02", {XK_2, XK_at}},
    {12, "AE03", {XK_3, XK_numbersign}},
    {13, "AE04", {XK_4, XK_dollar}},
    {14, "AE05", {XK_5, XK_percent}},
    {15, "AE06", {XK_6, XK_asciicircum}},
    {16, "AE07", {XK_7, XK_ampersand}},
    {17, "AE08", {XK_8, XK_asterisk}},
    {18, "AE09", {XK_9, XK_parenleft}},
    {digit_0, "AE10", {XK_0, XK_parenright}},
    {equal, "AE12", {XK_equal, XK_plus}},
    {36, "RTRN", {XK_Return, XK_Return}},
    {a_or_q, "AC01", {XK_a, XK_A}},
    {left_shift, "LFSH", {XK_Shift_L, XK_Shift_L}},
    {c, "AB03", {XK_c, XK_C}},
    {right_shift, "RTSH", {XK_Shift_R, XK_Shift_R}},
    {keypad_1, "KP1", {XK_KP_End, XK_KP_1}},
    {keypad_decimal, "KPDL", {XK_KP_Delete, XK_KP_Decimal}},
};

// AZERTY: the digits are on the digit row's second level, and AC01 types q.
inline const KeyboardDescription french = {
    {digit_1, "AE01", {XK_ampersand, XK_1}},
    {digit_0, "AE10", {XK_agrave, XK_0}},
    {a_or_q, "AC01", {XK_q, XK_Q}},
    {keypad_1, "KP1", {XK_KP_End, XK_KP_1}},
};

}  // namespace vitrino::x11::test_keyboards
