// The window draws the message as the engine lays it out, in the system's dialog font and face
// colour, and forwards what happens to it: its window messages as they come, and at each
// polling tick the pointer on the screen, from which the engine counts the dwell on "OK".
#include "win32/message_window.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "base/loop_body.h"
#include "base/tick_schedule.h"
#include "loop/run_loop.h"
#include "message/message_dialog.h"
#include "win32/push_button.h"
#include "win32/resource.h"
#include "winapi/gdi.h"
#include "winapi/text.h"
#include "winapi/window.h"

namespace vitrino::win32 {
namespace {

constexpr wchar_t class_name[] = L"VitrinoMessage";
constexpr DWORD style = WS_CAPTION | WS_SYSMENU;
// Topmost like the calculator, so that the message is not lost behind the window it came from.
constexpr DWORD extended_style = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;

constexpr MessageKeyOf<WPARAM> message_keys[] = {
    {VK_RETURN, MessageKey::enter},
    {VK_SPACE, MessageKey::space},
    {VK_ESCAPE, MessageKey::escape},
};

// The system's dialog font: a stock object, never deleted.
HFONT dialog_font() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

RECT to_rect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// The outer rectangle of a window of this client size, at the origin.
RECT outer_of(PixelSize client) {
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectEx(&outer, style, FALSE, extended_style);
    return outer;
}

// The primary monitor's free area, clear of the taskbar.
RECT work_area() {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The message laid out in the dialog font, as large as the free area allows with the frame.
MessageDialog laid_out(std::string_view text) {
    const winapi::ClientDc screen(nullptr);
    const winapi::Selection selected(screen.get(), dialog_font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    const auto width = [&screen](std::string_view line) {
        const std::wstring wide = winapi::to_wide(line);
        SIZE size{};
        GetTextExtentPoint32W(screen.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    const RECT area = work_area(), frame = outer_of({0, 0});
    const PixelSize fits_in{(area.right - area.left) - (frame.right - frame.left),
                            (area.bottom - area.top) - (frame.bottom - frame.top)};
    return MessageDialog(text, {width, static_cast<int>(metrics.tmHeight)}, fits_in);
}

class MessageWindow final : public LoopBody {
public:
    MessageWindow(HINSTANCE instance, std::string_view text) : dialog_(laid_out(text)) {
        // A system colour's index + 1 stands for its brush, as the class takes it.
        winapi::register_window_class<MessageWindow>(instance, class_name,
                                                     {.cursor = LoadCursorW(nullptr, IDC_ARROW),
                                                      .background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                                      .icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_VITRINO))});
        const RECT outer = outer_of(dialog_.size()), area = work_area();
        const int width = outer.right - outer.left, height = outer.bottom - outer.top;
        const std::wstring title = winapi::to_wide(MessageDialog::title);
        window_.adopt(CreateWindowExW(extended_style, class_name, title.c_str(), style,
                                      area.left + std::max<LONG>(0, (area.right - area.left - width) / 2),
                                      area.top + std::max<LONG>(0, (area.bottom - area.top - height) / 2), width,
                                      height, nullptr, nullptr, instance, this));
        if (!window_) {
            dialog_.close_requested();
            return;
        }
        ShowWindow(window_.get(), SW_SHOWNOACTIVATE);
        UpdateWindow(window_.get());
    }

    bool pass() override {
        MSG message{};
        while (!dialog_.dismissed() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (dialog_.dismissed()) return false;
        POINT cursor{};
        std::optional<ScreenPoint> pointer;
        if (GetCursorPos(&cursor)) pointer = ScreenPoint{cursor.x, cursor.y};
        dialog_.tick(pointer, client_origin());
        if (dialog_.lit() != painted_lit_) repaint_button();
        return !dialog_.dismissed();
    }

    bool idle() const override { return dialog_.idle(); }

private:
    friend LRESULT CALLBACK winapi::window_proc<MessageWindow>(HWND, UINT, WPARAM, LPARAM);

    LRESULT handle_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        const ClientPoint at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        switch (message) {
            case WM_PAINT: {
                const winapi::PaintDc dc(window);
                paint(dc.get());
                return 0;
            }
            case WM_LBUTTONDOWN: dialog_.button_down(at); return 0;
            case WM_LBUTTONUP: dialog_.button_up(at); return 0;
            case WM_KEYDOWN: dialog_.key_pressed(message_key(message_keys, wparam)); return 0;
            case WM_SETFOCUS:
            case WM_KILLFOCUS:
                // The button's focus mark shows where the keys go.
                repaint_button();
                break;
            case WM_CLOSE:
                // Its close box: the window goes with its owner.
                dialog_.close_requested();
                return 0;
            case WM_NCDESTROY:
                window_.forget();
                dialog_.close_requested();
                break;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }

    void paint(HDC dc) {
        const winapi::Selection selected(dc, dialog_font());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        for (std::size_t i = 0; i < dialog_.lines().size(); ++i) {
            const std::wstring line = winapi::to_wide(dialog_.lines()[i]);
            RECT box = to_rect(dialog_.line_box(i));
            DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
        painted_lit_ = dialog_.lit();
        draw_push_button(dc, to_rect(dialog_.ok_button()), dialog_font(), MessageDialog::ok_caption,
                         {.lit = painted_lit_, .focused = GetFocus() == window_.get()});
    }

    void repaint_button() {
        if (!window_) return;
        const RECT button = to_rect(dialog_.ok_button());
        InvalidateRect(window_.get(), &button, TRUE);
        UpdateWindow(window_.get());
    }

    // Where the client area lies on the screen, while the window is shown.
    std::optional<ScreenPoint> client_origin() const {
        if (!window_ || !IsWindowVisible(window_.get()) || IsIconic(window_.get())) return std::nullopt;
        POINT origin{0, 0};
        ClientToScreen(window_.get(), &origin);
        return ScreenPoint{origin.x, origin.y};
    }

    MessageDialog dialog_;
    bool painted_lit_ = false;
    winapi::OwnedWindow window_;
};

// The message window follows the pointer through its own messages, not raw input: the run
// loop ticks on until it is dismissed, and each pass dispatches what came meanwhile.
class MessageTicks final : public TickingWaiting {
public:
    bool sleep_until(TickSchedule::TimePoint deadline) override {
        const auto delay = std::chrono::ceil<std::chrono::milliseconds>(deadline - TickSchedule::Clock::now());
        if (delay.count() > 0) Sleep(static_cast<DWORD>(delay.count()));
        return true;
    }
};

}  // namespace

void show_message(std::string_view text) {
    MessageWindow window(GetModuleHandleW(nullptr), text);
    MessageTicks ticks;
    run_loop(window, ticks);
}

}  // namespace vitrino::win32
