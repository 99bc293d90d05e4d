// Keyboards as Xkb describes them, for tests that need no display: the keycodes of the evdev
// driver with the US, German and French layouts, their keysyms as Xvfb's keymaps give them.
// Only the keys the tests press are there.
#pragma once

#include <X11/keysym.h>

#include "x11/keyboard_map.h"

namespace vitrino::x11::test_keyboards {

inline constexpr unsigned escape = 9, digit_1 = 10, digit_0 = 19, equal = 21, a_or_q = 38, left_shift = 50, c = 54,
                          right_shift = 62, keypad_1 = 87, keypad_decimal = 91;
// The punctuation keys by their XKB names, which say where they sit; AE12 is the US "=".
inline constexpr unsigned ae06 = 15, ae07 = 16, ae11 = 20, ae12 = equal, ad06 = 29, ad11 = 34, ad12 = 35, ac10 = 47,
                          ac11 = 48, tlde = 49, bksl = 51, ab01 = 52, ab07 = 58, ab08 = 59, ab09 = 60, ab10 = 61,
                          lsgt = 94;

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
    {ae11, "AE11", {XK_minus, XK_underscore}},
    {equal, "AE12", {XK_equal, XK_plus}},
    {ad11, "AD11", {XK_bracketleft, XK_braceleft}},
    {ad12, "AD12", {XK_bracketright, XK_braceright}},
    {36, "RTRN", {XK_Return, XK_Return}},
    {a_or_q, "AC01", {XK_a, XK_A}},
    {left_shift, "LFSH", {XK_Shift_L, XK_Shift_L}},
    {ac10, "AC10", {XK_semicolon, XK_colon}},
    {ac11, "AC11", {XK_apostrophe, XK_quotedbl}},
    {tlde, "TLDE", {XK_grave, XK_asciitilde}},
    {bksl, "BKSL", {XK_backslash, XK_bar}},
    {c, "AB03", {XK_c, XK_C}},
    {ab07, "AB07", {XK_m, XK_M}},
    {ab08, "AB08", {XK_comma, XK_less}},
    {ab09, "AB09", {XK_period, XK_greater}},
    {ab10, "AB10", {XK_slash, XK_question}},
    {right_shift, "RTSH", {XK_Shift_R, XK_Shift_R}},
    {keypad_1, "KP1", {XK_KP_End, XK_KP_1}},
    {keypad_decimal, "KPDL", {XK_KP_Delete, XK_KP_Decimal}},
    {lsgt, "LSGT", {XK_less, XK_greater}},
};

// QWERTZ: "+" and "-" sit where US has "]" and "/", and "/" and "=" are on the digit row.
inline const KeyboardDescription german = {
    {ae07, "AE07", {XK_7, XK_slash}},
    {digit_0, "AE10", {XK_0, XK_equal}},
    {ae11, "AE11", {XK_ssharp, XK_question}},
    {ae12, "AE12", {XK_dead_acute, XK_dead_grave}},
    {ad06, "AD06", {XK_z, XK_Z}},
    {ad11, "AD11", {XK_udiaeresis, XK_Udiaeresis}},
    {ad12, "AD12", {XK_plus, XK_asterisk}},
    {ac10, "AC10", {XK_odiaeresis, XK_Odiaeresis}},
    {ac11, "AC11", {XK_adiaeresis, XK_Adiaeresis}},
    {tlde, "TLDE", {XK_dead_circumflex, XK_degree}},
    {bksl, "BKSL", {XK_numbersign, XK_apostrophe}},
    {ab01, "AB01", {XK_y, XK_Y}},
    {ab08, "AB08", {XK_comma, XK_semicolon}},
    {ab09, "AB09", {XK_period, XK_colon}},
    {ab10, "AB10", {XK_minus, XK_underscore}},
    {lsgt, "LSGT", {XK_less, XK_greater}},
};

// AZERTY: the digits are on the digit row's second level, "-" is on the digit row too, AC01
// types q, and the bottom row's punctuation starts a key earlier than on US.
inline const KeyboardDescription french = {
    {digit_1, "AE01", {XK_ampersand, XK_1}},
    {ae06, "AE06", {XK_minus, XK_6}},
    {digit_0, "AE10", {XK_agrave, XK_0}},
    {ae11, "AE11", {XK_parenright, XK_degree}},
    {ae12, "AE12", {XK_equal, XK_plus}},
    {ad11, "AD11", {XK_dead_circumflex, XK_dead_diaeresis}},
    {ad12, "AD12", {XK_dollar, XK_sterling}},
    {a_or_q, "AC01", {XK_q, XK_Q}},
    {ac10, "AC10", {XK_m, XK_M}},
    {ac11, "AC11", {XK_ugrave, XK_percent}},
    {tlde, "TLDE", {XK_twosuperior, XK_asciitilde}},
    {bksl, "BKSL", {XK_asterisk, XK_mu}},
    {ab07, "AB07", {XK_comma, XK_question}},
    {ab08, "AB08", {XK_semicolon, XK_period}},
    {ab09, "AB09", {XK_colon, XK_slash}},
    {ab10, "AB10", {XK_exclam, XK_section}},
    {keypad_1, "KP1", {XK_KP_End, XK_KP_1}},
};

}  // namespace vitrino::x11::test_keyboards
