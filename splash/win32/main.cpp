// prelude.exe, the setup splash: plays the Vitrino logo animation in a borderless window
// and, on a click on "Click here to continue", starts the setup program and ends.
// Start reading at Form1 (form1.h); the schedule itself is in ../timeline.h.
#include "form1.h"
#include "frame_store.h"
#include "winapi/com.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
    winapi::ComApartment apartment;
    const splash::FrameStore frames(instance);
    splash::Form1 form(frames);
    if (!form.open(instance, show_command)) {
        return 1;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
