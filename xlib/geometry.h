// Points, sizes and rectangles in the X server's pixels, as the support layer takes and gives
// them: whoever uses it converts them to its own types at the call.
#pragma once

namespace xlib {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0, height = 0;
};

// Right and bottom are the first pixels outside.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

}  // namespace xlib
