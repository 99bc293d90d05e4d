// The frame stores: the logo animation's frames, decoded once at start from the JPEGs
// embedded in the program and kept as bitmaps ready to be copied to the screen.
#pragma once

#include "gdi.h"
#include "timeline.h"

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

private:
    std::array<Bitmap, frame_count> frames_;
};

}  // namespace splash
