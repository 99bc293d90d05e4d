// A pixel set of a client area, for holding what the face's controls cover against a rule of
// a test's own (a glyph's block outline, the scale rule pixel by pixel).
#pragma once

#include <cstddef>
#include <vector>

#include "face/face.h"

namespace vitrino {

class Raster {
public:
    // The classic face's client area unless another is given.
    explicit Raster(PixelSize size = client_size)
        : width_(size.width), height_(size.height), pixels_(static_cast<std::size_t>(size.width * size.height)) {}

    void fill(const PixelRect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) pixels_.at(index(x, y)) = true;
    }
    bool at(int x, int y) const { return pixels_.at(index(x, y)); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const Raster&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_, height_;
    std::vector<bool> pixels_;
};

// The pixels of the face's visible controls, at its scale.
inline Raster visible_controls(const Face& face) {
    Raster r(face.client_area());
    for (const Control& c : face.controls())
        if (c.visible) r.fill(c.pixels());
    return r;
}

}  // namespace vitrino
