// probe.exe: looks at the running calculator from outside, through the ordinary Windows API,
// for the end-to-end tests. It finds the windows by their captions and prints one fact per
// line, "name value...", so that a test can read the output as a table.
//
//   probe window           the calculator window: rect, client size and origin, styles, states
//   probe display          the display's text, read with WM_GETTEXT
//   probe region           the window region's rectangles (GetWindowRgn + GetRegionData)
//   probe windows          every visible top-level window that has a caption
//   probe help             the help window: rect, states, its controls and which has the focus
//   probe message [close]  the start-up message window: rect, states, and whether it is active;
//                          with close, asks it to close as its close box does
//   probe move-help X Y    moves the help window's outer corner to X, Y, without activating it
//   probe text CAPTION     the text of the edit control in the window with that caption (notepad's)
//   probe maximize         asks the calculator to maximise and reports when it is normal again
//   probe restore | minimize | close   ShowWindow SW_RESTORE, SW_MINIMIZE, or WM_CLOSE
//   probe watch SECONDS    prints the display text each time it changes, for SECONDS seconds
//   probe resources        the calculator process's GDI and USER object counts and memory
//
// Exit status 0, or 3 when the window asked about is not there (after "found 0").
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "winapi/gdi.h"
#include "winapi/text.h"

namespace {

constexpr wchar_t calculator_caption[] = L"All_vitrino";
constexpr wchar_t help_caption[] = L"Help instructions";
constexpr int not_found = 3;

void line(const char* name, const std::string& value) {
    std::printf("%s %s\n", name, value.c_str());
    std::fflush(stdout);
}
void line(const char* name, long value) { std::printf("%s %ld\n", name, value); }
void line(const char* name, const RECT& r) {
    std::printf("%s %ld %ld %ld %ld\n", name, r.left, r.top, r.right, r.bottom);
}

HWND find(const wchar_t* caption) {
    HWND window = FindWindowW(nullptr, caption);
    line("found", window ? 1L : 0L);
    return window;
}

// Another program's text through WM_GETTEXT; the timeout keeps a hung program from hanging us.
std::string text_of(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) return "?";
    std::vector<wchar_t> buffer(length + 1);
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                             SMTO_ABORTIFHUNG, 2000, &copied)) {
        return "?";
    }
    return winapi::to_utf8({buffer.data(), static_cast<std::size_t>(copied)});
}

std::string caption_of(HWND window) {
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    return winapi::to_utf8(caption);
}

std::string class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return winapi::to_utf8(name);
}

void describe_window(HWND window) {
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    const LONG exstyle = GetWindowLongW(window, GWL_EXSTYLE);
    line("rect", outer);
    std::printf("client %ld %ld\n", client.right, client.bottom);
    std::printf("client_origin %ld %ld\n", origin.x, origin.y);
    std::printf("style 0x%08lx\nexstyle 0x%08lx\n", static_cast<unsigned long>(style),
                static_cast<unsigned long>(exstyle));
    line("topmost", (exstyle & WS_EX_TOPMOST) ? 1L : 0L);
    line("visible", IsWindowVisible(window) ? 1L : 0L);
    line("iconic", IsIconic(window) ? 1L : 0L);
    line("zoomed", IsZoomed(window) ? 1L : 0L);
    line("owner", GetWindow(window, GW_OWNER) ? 1L : 0L);
    line("pid", static_cast<long>(pid));
}

int show_window_info() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    describe_window(window);
    return 0;
}

HWND display_of(HWND calculator) { return FindWindowExW(calculator, nullptr, L"EDIT", nullptr); }

int show_display() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    line("display", text_of(display_of(window)));
    return 0;
}

int show_region() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    // GetWindowRgn copies the window's region into one of ours; the window keeps its own.
    const winapi::Region region(CreateRectRgn(0, 0, 0, 0));
    const int kind = GetWindowRgn(window, region.get());
    line("region_kind", static_cast<long>(kind));
    const DWORD size = GetRegionData(region.get(), 0, nullptr);
    std::vector<char> buffer(size ? size : sizeof(RGNDATAHEADER));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    if (size && GetRegionData(region.get(), size, data)) {
        const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
        for (DWORD i = 0; i < data->rdh.nCount; ++i) line("rect", rects[i]);
    }
    return 0;
}

BOOL CALLBACK list_window(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    const std::string caption = caption_of(window);
    if (caption.empty()) return TRUE;
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("window %ld %ld %ld %ld %d %s\n", r.left, r.top, r.right, r.bottom, IsIconic(window) ? 1 : 0,
                caption.c_str());
    return TRUE;
}

int show_windows() {
    EnumWindows(&list_window, 0);
    HWND foreground = GetForegroundWindow();
    line("foreground", foreground ? caption_of(foreground) : std::string());
    return 0;
}

BOOL CALLBACK list_control(HWND control, LPARAM parent_handle) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, reinterpret_cast<HWND>(parent_handle), reinterpret_cast<POINT*>(&r), 2);
    std::printf("control %s %ld %ld %ld %ld %s\n", class_of(control).c_str(), r.left, r.top, r.right, r.bottom,
                text_of(control).c_str());
    return TRUE;
}

int show_help() {
    HWND window = find(help_caption);
    if (!window) return not_found;
    describe_window(window);
    EnumChildWindows(window, &list_control, reinterpret_cast<LPARAM>(window));
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    line("focus", info.hwndFocus ? class_of(info.hwndFocus) + " " + caption_of(info.hwndFocus) : std::string("none"));
    return 0;
}

int show_message(bool close) {
    HWND window = FindWindowW(L"VitrinoMessage", L"Vitrino");
    line("found", window ? 1L : 0L);
    if (!window) return not_found;
    if (close) return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    describe_window(window);
    line("active", GetForegroundWindow() == window ? 1L : 0L);
    return 0;
}

int move_help(int x, int y) {
    HWND window = find(help_caption);
    if (!window) return not_found;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

int show_text(const char* caption) {
    HWND window = find(winapi::to_wide(caption).c_str());
    if (!window) return not_found;
    HWND edit = FindWindowExW(window, nullptr, L"EDIT", nullptr);
    line("text", edit ? text_of(edit) : std::string("?"));
    return 0;
}

int maximize() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    // Through the system command, as the window menu or the taskbar asks for it.
    SendMessageTimeoutW(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    line("zoomed_after_request", IsZoomed(window) ? 1L : 0L);
    const DWORD start = GetTickCount();
    while (IsZoomed(window) && GetTickCount() - start < 10000) Sleep(1);
    line("zoomed", IsZoomed(window) ? 1L : 0L);
    line("restored_after_ms", static_cast<long>(GetTickCount() - start));
    return 0;
}

int show_command(int command) {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    ShowWindow(window, command);
    return 0;
}

int close_calculator() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}

int watch(double seconds) {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    HWND display = display_of(window);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    std::string shown;
    bool first = true;
    // Each read waits for the calculator's next yield, so changes are seen within a tick.
    while (GetTickCount() < end && IsWindow(window)) {
        const std::string text = text_of(display);
        if (first || text != shown) line("display", text);
        shown = text;
        first = false;
        Sleep(5);
    }
    line("end", 0L);
    return 0;
}

// What the calculator process holds, for the soak test. Wine answers the object counts with
// 0 (it does not keep them); the memory figures are real.
int show_resources() {
    HWND window = find(calculator_caption);
    if (!window) return not_found;
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
    if (!process) return not_found;
    line("gdi_objects", static_cast<long>(GetGuiResources(process, GR_GDIOBJECTS)));
    line("user_objects", static_cast<long>(GetGuiResources(process, GR_USEROBJECTS)));
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
        line("working_set", static_cast<long>(memory.WorkingSetSize));
        line("private_bytes", static_cast<long>(memory.PagefileUsage));
    }
    DWORD handles = 0;
    if (GetProcessHandleCount(process, &handles)) line("handles", static_cast<long>(handles));
    CloseHandle(process);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: probe window|display|region|windows|help|message [close]|move-help X Y|text CAPTION|"
                     "maximize|restore|minimize|close|watch SECONDS|resources\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "window") return show_window_info();
    if (command == "display") return show_display();
    if (command == "region") return show_region();
    if (command == "windows") return show_windows();
    if (command == "help") return show_help();
    if (command == "message") return show_message(argc > 2 && std::strcmp(argv[2], "close") == 0);
    if (command == "move-help" && argc > 3) return move_help(std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "text" && argc > 2) return show_text(argv[2]);
    if (command == "maximize") return maximize();
    if (command == "restore") return show_command(SW_RESTORE);
    if (command == "minimize") return show_command(SW_MINIMIZE);
    if (command == "close") return close_calculator();
    if (command == "watch" && argc > 2) return watch(std::atof(argv[2]));
    if (command == "resources") return show_resources();
    std::fprintf(stderr, "probe: unknown command %s\n", command.c_str());
    return 2;
}
