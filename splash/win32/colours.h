// The splash's few colours, matched to the artwork of the frames (navy text, light ground)
// so that the border and the label read as part of the picture.
#pragma once

#include <windows.h>

namespace splash {

inline constexpr COLORREF navy = RGB(0x1e, 0x2a, 0x44);
inline constexpr COLORREF hover_green = RGB(0x00, 0x8a, 0x2e);
inline constexpr COLORREF light_ground = RGB(0xf2, 0xf5, 0xfa);
inline constexpr COLORREF white = RGB(0xff, 0xff, 0xff);

}  // namespace splash
