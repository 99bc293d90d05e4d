// How the face is drawn: how large (--scale) and in which colours its outlines stand out
// (--outline). One rule turns the classic face's pixels into pixels at a scale, and the
// drawing, the window's shape, the title bar's items and the help window all use it, so
// that what is seen and what the pointer finds agree at any scale.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace vitrino {

inline constexpr double smallest_scale = 0.5, largest_scale = 4;

// An edge or a length of the classic face at a scale F: round(a F), halves away from zero.
int scaled(int pixels, double scale);
PixelSize scaled(PixelSize size, double scale);

// An ordinary box (a title-bar item, the display, a caption box, a help window control):
// both of its edges scale.
PixelRect scaled_box(const PixelRect& r, double scale);

// How thick the face's one-pixel lines are drawn: in whole pixels, max(1, round(F)).
int stroke_thickness(double scale);

// A one-pixel stroke keeps to the stroke thickness t across, and a run from pixel p to pixel
// q (inclusive) becomes [round(p F), round(q F) + t) along: two strokes that share a pixel
// at F = 1 share a t x t block at any scale, so outlines stay closed and glyph lines meet.
PixelRect scaled_stroke(const PixelRect& r, double scale);

// The desktop's own scale from the dots per inch it asks fonts to be drawn at, 96 being 1,
// kept within the option's range; no answer, or one that is no positive number, counts as 96.
double scale_of_dpi(std::optional<double> dots_per_inch);

// The screen density at which the classic face is drawn pixel for pixel.
inline constexpr int classic_dots_per_inch = 96;

// The scale that a program aware of the screen's density draws the face at: the chosen scale
// times dots_per_inch / 96, the size that the system's stretching of an unaware program gives,
// drawn with whole-pixel lines instead. A density that is not positive counts as 96.
double effective_scale(double scale, int dots_per_inch);

// The colours of the keys' strokes and caption boxes: black lines (dark), white lines for
// dark desktops (light), or black lines between two white bands, seen on any backdrop (halo).
// The title bar and the display look the same in all three.
enum class Outline { dark, light, halo };

}  // namespace vitrino
