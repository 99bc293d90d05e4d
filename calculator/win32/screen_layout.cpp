#include "win32/screen_layout.h"

#include <windows.h>

namespace vitrino::win32 {
namespace {

BOOL CALLBACK add_monitor(HMONITOR monitor, HDC, LPRECT, LPARAM layout_address) {
    auto& layout = *reinterpret_cast<ScreenLayout*>(layout_address);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info)) return TRUE;
    const RECT& r = info.rcMonitor;
    const PixelRect area{r.left, r.top, r.right, r.bottom};
    if (info.dwFlags & MONITORINFOF_PRIMARY) {
        layout.monitors.insert(layout.monitors.begin(), area);
    } else {
        layout.monitors.push_back(area);
    }
    return TRUE;
}

}  // namespace

ScreenLayout screen_layout() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    ScreenLayout layout{
        {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)}, {}};
    EnumDisplayMonitors(nullptr, nullptr, &add_monitor, reinterpret_cast<LPARAM>(&layout));
    return layout;
}

}  // namespace vitrino::win32
