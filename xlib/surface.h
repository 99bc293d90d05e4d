// What the main window is drawn on: a 32-bit visual with an alpha channel where the server
// offers one, so that everything outside the face stays see-through under a compositor that
// draws windows without their shape; the screen's own visual, and the shape alone, elsewhere.
#pragma once

#include <X11/Xlib.h>

#include "xlib/x_owners.h"

namespace xlib {

class Surface {
public:
    explicit Surface(Display* display);

    Visual* visual() const { return visual_; }
    int depth() const { return depth_; }
    Colormap colormap() const { return colormap_ ? colormap_.get() : default_colormap_; }
    // The bits of a pixel that make it opaque: the alpha channel's, or none.
    unsigned long opaque() const { return opaque_; }
    bool has_alpha() const { return opaque_ != 0; }

private:
    Visual* visual_;
    int depth_;
    Colormap default_colormap_;
    OwnedColormap colormap_;  // only for the alpha visual, which the default colormap does not fit
    unsigned long opaque_ = 0;
};

}  // namespace xlib
