// Builds the window region from the face.
#include "shaping/region.h"

#include <algorithm>
#include <cmath>

namespace vitrino {

int nearest(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2) != 0)) return static_cast<int>(floor) + 1;
    return static_cast<int>(floor);
}

namespace {

// A client rectangle in window coordinates, past the frame's insets.
PixelRect in_window(const PixelRect& r, float bw, float th) {
    return {nearest(static_cast<float>(r.left) + bw), nearest(static_cast<float>(r.top) + th),
            nearest(static_cast<float>(r.right) + bw), nearest(static_cast<float>(r.bottom) + th)};
}

}  // namespace

std::vector<PixelRect> region_rects(const Face& face, const TwipsFrame& frame) {
    const auto [bw, th] = frame_insets(frame);

    std::vector<PixelRect> rects;
    for (const Control& control : face.controls()) {
        // Where the control is drawn, at the face's scale: the region is exactly what is drawn.
        if (control.visible) rects.push_back(in_window(control.pixels(), bw, th));
    }
    return rects;
}

std::vector<PixelRect> input_rects(const Face& face, const TwipsFrame& frame, bool click_through) {
    std::vector<PixelRect> rects = region_rects(face, frame);
    if (click_through) return rects;
    const auto [bw, th] = frame_insets(frame);
    for (KeyCode code = 0; code < key_count; ++code) {
        // The outline strokes come first among a key's labels: left, top, right, bottom.
        const auto& labels = face.key_labels(code);
        PixelRect cell = face.control(labels[0]).pixels();
        for (std::size_t i = 1; i < 4; ++i) {
            const PixelRect& r = face.control(labels[i]).pixels();
            cell = {std::min(cell.left, r.left), std::min(cell.top, r.top), std::max(cell.right, r.right),
                    std::max(cell.bottom, r.bottom)};
        }
        rects.push_back(in_window(cell, bw, th));
    }
    return rects;
}

}  // namespace vitrino
