// Builds the window region from the face.
#include "shaping/region.h"

#include <cmath>

#include "app/all_vitrino.h"

namespace vitrino {

int nearest(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2) != 0)) return static_cast<int>(floor) + 1;
    return static_cast<int>(floor);
}

std::vector<PixelRect> region_rects(const Face& face, const WindowFrame& frame) {
    const auto [bw, th] = frame_insets(frame);

    std::vector<PixelRect> rects;
    for (const Control& control : face.controls()) {
        if (!control.visible) continue;
        // Where the control is drawn, at the face's scale: the region is exactly what is drawn.
        const PixelRect r = control.pixels();
        rects.push_back({nearest(static_cast<float>(r.left) + bw), nearest(static_cast<float>(r.top) + th),
                         nearest(static_cast<float>(r.right) + bw), nearest(static_cast<float>(r.bottom) + th)});
    }
    return rects;
}

void All_vitrino::changeFormEffect(std::int16_t mode) {
    // 2, every visible control, is the only mode there is.
    if (mode != 2) return;
    platform_.apply_region(region_rects(face_, platform_.window_frame()));
}

}  // namespace vitrino
