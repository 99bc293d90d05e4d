// vitrino.exe: the see-through calculator that is operated by hovering. Start reading here:
// Main shows the main window, whose load handler ends in the polling loop below, which runs
// every tick of the engine (All_vitrino::mousemotion) until the program ends.
#include <windows.h>

#include "win32/main_window.h"

namespace vitrino::win32 {
namespace {

// The program's only message loop: each pass sleeps, undoes a maximise, dispatches whatever
// is pending and runs one tick. It ends when "X" or a close request ends the program.
void polling_loop(MainWindow& window) {
    Win32Platform& platform = window.platform();
    for (;;) {
        Sleep(50);
        if (IsZoomed(window.handle())) ShowWindow(window.handle(), SW_RESTORE);
        if (!platform.yield()) return;
        window.engine().mousemotion();
        if (platform.ending()) return;
        window.show_changes();
    }
}

int Main(HINSTANCE instance) {
    MainWindow window(instance);
    if (!window.handle()) return 1;
    window.load();
    polling_loop(window);
    return 0;
}

}  // namespace
}  // namespace vitrino::win32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return vitrino::win32::Main(instance); }
