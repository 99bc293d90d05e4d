// The see-through shape of the main window: one rectangle per visible control, in window
// coordinates (frame included), whose union is all that is left of the window.
#pragma once

#include <vector>

#include "face/face.h"
#include "base/geometry.h"
#include "base/session.h"
#include "base/window_frame.h"

namespace vitrino {

// The nearest integer, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
int nearest(double value);

// The rectangles of the visible controls as they are drawn, at the face's scale, shifted by
// the frame's insets (bw at the sides, th at the top).
std::vector<PixelRect> region_rects(const Face& face, const TwipsFrame& frame);

// Where the pointer reaches the window: the region, and with `click_through` off also each
// key's whole cell inside its outline, so that resting inside a key never depends on how a
// compositor treats the see-through inside.
std::vector<PixelRect> input_rects(const Face& face, const TwipsFrame& frame, bool click_through);

// The shape to give the window, as the window system is to apply it: `bounding`, the union
// of whose rectangles is all that is seen of the window, and `input`, where the pointer
// reaches it.
struct WindowRegion {
    std::vector<PixelRect> bounding, input;
};
WindowRegion window_region(const Face& face, const TwipsFrame& frame, bool click_through, const Session& session);

}  // namespace vitrino
