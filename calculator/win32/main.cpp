// vitrino.exe: the see-through calculator that is operated by hovering. Start reading here:
// the start-up that every back end shares runs over Windows (win32/start_up.h), and the run
// loop's passes (All_vitrino::polling_pass) dispatch the window messages and run the ticks
// until the program ends.
#include <windows.h>

#include "start_up/start_up.h"
#include "win32/start_up.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    vitrino::win32::Win32StartUp system(instance);
    return vitrino::run_program("vitrino", system);
}
