// The setup program is named by its full path in this program's own folder. Given a bare
// file name, the shell would look in the current directory first, and a download folder
// can hold a planted program of that name which would then run instead. The path stays in
// UTF-16 from the module's name to the shell, so a folder whose name the ANSI code page
// cannot spell (Greek letters under a Western code page, say) still names the program.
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

// setupapp.exe beside this program, or empty if this program's own path cannot be had.
std::wstring setup_program_path() {
    std::wstring path = own_path();
    const size_t folder_end = path.find_last_of(L"\\/");
    if (folder_end == std::wstring::npos) {
        return {};
    }
    path.replace(folder_end + 1, std::wstring::npos, setup_program);
    return path;
}

}  // namespace

void launch_setup(HWND owner) {
    const std::wstring file = setup_program_path();
    if (!file.empty()) {
        ShellExecuteW(owner, L"open", file.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
    }
}

}  // namespace splash
