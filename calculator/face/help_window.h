// The help window "Help instructions" as data that every back end builds it from: its client
// size and its controls in tab order, placed in twips. Its colours and font are the window
// system's dialog defaults; its one command is the "close" button's (ControlRole::help_close),
// which the calculator comes back with.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "base/geometry.h"
#include "face/face.h"
#include "face/help_text.h"
#include "face/look.h"

namespace vitrino {

// 4680 x 4890 twips, and the same at the calculator's scale: the help window grows with it.
inline constexpr PixelSize help_client_size{312, 326};
inline PixelSize help_client_area(double scale) { return scaled(help_client_size, scale); }

enum class HelpControlKind {
    push_button,  // takes the focus, and Enter or space presses it
    text_label,   // fixed size; its text breaks into lines at blanks to fit the width
};

struct HelpControl {
    std::string_view name;
    HelpControlKind kind;
    TwipsRect place;
    std::string_view text;

    // In its window's client pixels, at the calculator's scale.
    PixelRect pixels(double scale = 1) const { return scaled_box(to_pixels(place), scale); }
};

// In tab order: the button comes first, so it has the focus when the window opens; the
// labels take none.
inline constexpr std::array<HelpControl, 3> help_controls{{
    {"Command1", HelpControlKind::push_button, {1680, 4320, 1335, 375}, "close"},
    {"Label1", HelpControlKind::text_label, {120, 120, 4455, 1575}, help_text_1},
    {"Label2", HelpControlKind::text_label, {120, 1920, 4455, 1455}, help_text_2},
}};

// The "close" button, the help window's one push button.
constexpr const HelpControl& help_close_button() {
    for (const HelpControl& control : help_controls) {
        if (control.kind == HelpControlKind::push_button) return control;
    }
    return help_controls.front();
}

// The help texts' font: the labels keep their size, so the dialog font's height at the scale
// shrinks until every label's text fits its box, down to 8 px scaled. A font's line height
// grows a little faster than the boxes as the scale grows, and each system's font is wider or
// narrower: `text_height(pixels, text, width)` tells how tall the text is, broken into lines
// of that width in the dialog font of that height.
template <class TextHeight>
int help_font_height(double scale, TextHeight text_height) {
    const int smallest = scaled(8, scale);
    for (int pixels = font_height(FontRole::dialog, scale); pixels > smallest; --pixels) {
        const bool fits = std::ranges::all_of(help_controls, [&](const HelpControl& control) {
            if (control.kind != HelpControlKind::text_label) return true;
            const PixelRect box = control.pixels(scale);
            return text_height(pixels, control.text, box.right - box.left) <= box.bottom - box.top;
        });
        if (fits) return pixels;
    }
    return smallest;
}

}  // namespace vitrino
