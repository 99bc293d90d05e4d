// The main window's frame as the engine reckons with it: where the client area lies inside the
// outer rectangle, which places the region and the pointer offsets alike.
#pragma once

#include "base/geometry.h"

namespace vitrino {

// The main window as the window system has it: the outer corner and size in twips (as the
// window toolkit reports them, single precision) and the client size in pixels.
struct TwipsFrame {
    float left_twips = 0, top_twips = 0;
    float outer_width_twips = 0, outer_height_twips = 0;
    float client_width = 0, client_height = 0;
};

// The classic window's frame: the client area lies 4 px right of and 30 px below the outer
// corner (sizable frame and caption bar), with a 4 px frame at the other sides, making the
// window 372 x 435. A face drawn at a scale fills a larger client area; the frame, the window
// system's part, stays as it is.
inline constexpr ClientPoint classic_client_origin{4, 30};
constexpr PixelSize classic_outer_size(PixelSize client) {
    return {client.width + 2 * classic_client_origin.x,
            client.height + classic_client_origin.y + classic_client_origin.x};
}

// Where the client area lies inside the outer frame, in pixels: `side` from the left edge,
// `top` from the top edge. The frame's sides are taken as equal, so bw = (outer width -
// client width) / 2 and th = outer height - bw - client height; single precision, as the
// window toolkit reports its sizes. The region and the pointer offsets both place the face
// with it, so that what is drawn and what hovers agree on every frame.
struct FrameInsets {
    float side = 0, top = 0;
};

inline FrameInsets frame_insets(const TwipsFrame& frame) {
    const float outer_width = frame.outer_width_twips / twips_per_pixel;
    const float outer_height = frame.outer_height_twips / twips_per_pixel;
    const float bw = (outer_width - frame.client_width) / 2;
    return {bw, outer_height - bw - frame.client_height};
}

}  // namespace vitrino
