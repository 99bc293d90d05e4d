// The screen density that a window is drawn at, through the functions of Windows 10 (1607)
// loaded at run time, and what Windows 7 and 8 have in their place: there, the system's one
// density of the whole desktop, and the window frames of AdjustWindowRectEx.
#pragma once

#include <windows.h>

#include "winapi/gdi.h"
#include "winapi/loaded_module.h"

namespace winapi {

inline constexpr UINT classic_dpi = 96;

namespace detail {

// user32's functions that a program aware of each monitor's density uses, looked up once.
struct DpiFunctions {
    LoadedModule user32{L"user32.dll"};
    UINT(WINAPI* for_window)(HWND) = user32.function<UINT WINAPI(HWND)>("GetDpiForWindow");
    UINT(WINAPI* for_system)() = user32.function<UINT WINAPI()>("GetDpiForSystem");
    BOOL(WINAPI* adjust_rect)
    (RECT*, DWORD, BOOL, DWORD,
     UINT) = user32.function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
};

inline const DpiFunctions& dpi_functions() {
    static const DpiFunctions functions;
    return functions;
}

}  // namespace detail

// The density of the primary monitor, which new windows are sized for before they have a
// monitor of their own: the density that the program's fonts and frames start out at.
inline UINT system_dpi() {
    if (const auto for_system = detail::dpi_functions().for_system) return for_system();
    const ClientDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? static_cast<UINT>(dpi) : classic_dpi;
}

// The density of the monitor a window lies on, as the system draws it; the system's density
// where it has but one.
inline UINT window_dpi(HWND window) {
    if (const auto for_window = detail::dpi_functions().for_window) {
        if (const UINT dpi = for_window(window)) return dpi;
    }
    return system_dpi();
}

// The outer rectangle of a window whose client area is `client`, with the frame of a window of
// this style at this density (a frame grows with it).
inline RECT outer_rect_at(RECT client, DWORD style, DWORD extended_style, UINT dpi) {
    if (const auto adjust = detail::dpi_functions().adjust_rect) {
        adjust(&client, style, FALSE, extended_style, dpi);
    } else {
        AdjustWindowRectEx(&client, style, FALSE, extended_style);
    }
    return client;
}

}  // namespace winapi
