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

WindowRegion window_region(const Face& face, const TwipsFrame& frame, bool click_through, const Session& session) {
    WindowRegion region{region_rects(face, frame), input_rects(face, frame, click_through)};
    // The server lets the pointer in only where the bounding shape and the input shape
    // overlap. Under XWayland the compositors also send the pointer to the window behind
    // wherever the bounding shape leaves a hole, so the input's key cells join the bounding
    // shape there, drawn transparent, where the window has an alpha channel to draw them so.
    if (session.xwayland && session.drawn_with_alpha) region.bounding = region.input;
    return region;
}

}  // namespace vitrino
