// The setup program is named by its full path in this program's own folder. Given a bare
// file name, the shell would look in the current directory first, and a download folder
// can hold a planted program of that name which would then run instead.
#include "setup_launch.h"

#include <shellapi.h>

#include <string>

namespace splash {

namespace {

constexpr wchar_t setup_program[] = L"setupapp.exe";

// Longest path the system can hand out (in UTF-16 units), with room for the terminator.
constexpr DWORD longest_path = 32768;

// The full path of this program, however long; empty if it cannot be had.
std::wstring own_path() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        // A full buffer means the path was cut short (and, before Vista, not terminated).
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        if (path.size() >= longest_path) {
            return {};
        }
        path.resize(path.size() * 2);
    }
}

// The path in the ANSI code page, or empty when that code page cannot spell it exactly:
// a best-fit stand-in for a missing character could name another, existing file.
std::string to_ansi(const std::wstring& path) {
    const bool utf8 = GetACP() == CP_UTF8;  // takes neither flag nor default character
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL lossy = FALSE;
    BOOL* lossy_out = utf8 ? nullptr : &lossy;
    const int size = WideCharToMultiByte(CP_ACP, flags, path.c_str(), -1, nullptr, 0, nullptr, lossy_out);
    if (size <= 0 || lossy) {
        return {};
    }
    std::string ansi(static_cast<size_t>(size), '\0');
    if (WideCharToMultiByte(CP_ACP, flags, path.c_str(), -1, ansi.data(), size, nullptr, lossy_out) != size || lossy) {
        return {};
    }
    ansi.resize(static_cast<size_t>(size) - 1);
    return ansi;
}

std::string setup_program_path() {
    std::wstring path = own_path();
    const size_t folder_end = path.find_last_of(L"\\/");
    if (folder_end == std::wstring::npos) {
        return {};
    }
    path.replace(folder_end + 1, std::wstring::npos, setup_program);
    return to_ansi(path);
}

}  // namespace

void launch_setup(HWND owner) {
    const std::string file = setup_program_path();
    if (!file.empty()) {
        ShellExecuteA(owner, "open", file.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
}

}  // namespace splash
