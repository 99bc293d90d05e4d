// Plain geometry values shared by the engine and its back ends. The face is laid out in twips,
// 15 to the pixel, so that every coordinate of the layout maps to whole pixels.
#pragma once

#include <cstdint>

namespace vitrino {

inline constexpr int twips_per_pixel = 15;

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// A point of a window's client area, in pixels from its top-left corner.
struct ClientPoint {
    int x = 0, y = 0;
};

struct PixelSize {
    int width = 0, height = 0;
};

// Left, top, width and height in twips, relative to the client area.
struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// Half-open pixel rectangle: right and bottom are one past the last pixel.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const PixelRect&) const = default;
};

constexpr PixelRect to_pixels(const TwipsRect& r) {
    return {r.left / twips_per_pixel, r.top / twips_per_pixel, (r.left + r.width) / twips_per_pixel,
            (r.top + r.height) / twips_per_pixel};
}

}  // namespace vitrino
