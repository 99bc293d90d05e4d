// The launch of the setup program "setupapp.exe", which ships in the same folder as the
// splash: the shell opens it maximised, and the splash ends whatever the shell answered.
#pragma once

#include <windows.h>

namespace splash {

// Asks the shell to open the setup program beside this one, maximised; failures are
// ignored (a missing setup program simply is not started).
void launch_setup(HWND owner);

}  // namespace splash
