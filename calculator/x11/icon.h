// The calculator pictogram that the taskbar and the window switcher show: 32 x 32 pixels, a
// green display bar over a cyan grid framing two rows of four black keys, all on black.
#pragma once

#include <vector>

namespace vitrino::x11 {

// The _NET_WM_ICON value: width, height, then one 0xAARRGGBB pixel per long, row by row.
std::vector<unsigned long> icon_property();

}  // namespace vitrino::x11
