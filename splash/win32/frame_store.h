// The frame stores: the logo animation's frames, decoded once at start from the JPEGs
// embedded in the program and kept as bitmaps ready to be copied to the screen.
#pragma once

#include "timeline.h"
#include "winapi/gdi.h"

#include <windows.h>

#include <array>

namespace splash {

class FrameStore {
public:
    // Decodes every frame with the Windows Imaging Component; needs a COM apartment. A frame
    // that does not decode stays empty and the picture shows its background instead.
    explicit FrameStore(HINSTANCE instance);

    // Frame 1 to frame_count, or nullptr for a number out of range or an empty frame.
    HBITMAP frame(int number) const;

    // Where frame `number` differs from the frame before it, in frame coordinates: the only
    // part of the screen to repaint when the animation steps to it. Empty when they are the
    // same; the whole frame when either did not decode.
    RECT changed_area(int number) const;

private:
    std::array<winapi::Bitmap, frame_count> frames_;
    std::array<RECT, frame_count> changed_{};
};

}  // namespace splash
