// The screen as Windows has it, for choosing where the main window opens.
#pragma once

#include "placement/opening.h"

namespace vitrino::win32 {

// The virtual screen that holds every monitor, and the monitors.
ScreenLayout screen_layout();

}  // namespace vitrino::win32
