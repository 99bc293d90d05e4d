// The main window's frame: as a window system gives it, in whole pixels, and as the engine
// reckons with it, in the classic toolkit's twips, which places the region and the pointer
// offsets alike.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace vitrino {

// The main window as the window system has it, in whole pixels.
struct WindowFrame {
    ScreenPoint corner;  // the outer top-left corner on the screen
    PixelSize outer;     // the outer size, frame included
    PixelSize client;    // the client area's size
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
constexpr WindowFrame classic_frame(ScreenPoint corner, PixelSize client) {
    return {corner, classic_outer_size(client), client};
}

// The classic toolkit placed windows in twips, so that a window could lie between two pixels:
// this many twips right of and below its whole-pixel corner.
struct TwipsShift {
    float x = 0, y = 0;
};

// The main window as the classic toolkit reported it: the outer corner and size in twips,
// single precision, and the client size in pixels. The region and the pointer offsets keep
// the toolkit's arithmetic on it, so that their results are its results to the last bit.
struct TwipsFrame {
    float left_twips = 0, top_twips = 0;
    float outer_width_twips = 0, outer_height_twips = 0;
    float client_width = 0, client_height = 0;
};

// A frame of whole pixels, 15 twips each, moved between pixels by `shift`. Every whole pixel
// a window system has is exact in single precision, and so is its twips.
inline TwipsFrame in_twips(const WindowFrame& frame, TwipsShift shift = {}) {
    const auto twips = [](std::int32_t pixels) { return static_cast<float>(std::int64_t{pixels} * twips_per_pixel); };
    return {twips(frame.corner.x) + shift.x,
            twips(frame.corner.y) + shift.y,
            twips(frame.outer.width),
            twips(frame.outer.height),
            static_cast<float>(frame.client.width),
            static_cast<float>(frame.client.height)};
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
