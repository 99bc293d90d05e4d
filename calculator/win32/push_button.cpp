// The frame is the system's own (DrawFrameControl), so that the button looks like its
// neighbours in every theme that the system draws classic buttons in.
#include "win32/push_button.h"

#include <string>

#include "face/face.h"
#include "winapi/gdi.h"
#include "winapi/text.h"

namespace vitrino::win32 {

void draw_push_button(HDC dc, const RECT& box, HFONT font, std::string_view caption, PushButtonLook look) {
    RECT frame = box;
    DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (look.pushed ? DFCS_PUSHED : 0));
    RECT inside = box;
    InflateRect(&inside, -2, -2);
    if (look.lit) {
        SetDCBrushColor(dc, highlight_green);
        FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    if (look.pushed) OffsetRect(&inside, 1, 1);
    const winapi::Selection selected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const std::wstring text = winapi::to_wide(caption);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (look.focused) {
        RECT focus = box;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace vitrino::win32
