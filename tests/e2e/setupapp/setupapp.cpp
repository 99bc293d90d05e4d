// Stand-in for the setup program in the splash's end-to-end tests: when started, it writes
// "started show=N" (N: the show command it was started with) into setupapp-started.txt
// beside itself, so a test can tell which copy ran and whether it was asked to maximise.
#include <windows.h>

#include <string>

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::wstring record_path() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"setupapp-started.txt";
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // Without STARTF_USESHOWWINDOW the caller asked for no particular show command.
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;
    const std::string line = "started show=" + std::to_string(show) + "\n";

    FileHandle file(
        CreateFileW(record_path().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    const bool ok = file.get() != INVALID_HANDLE_VALUE &&
                    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
                    written == line.size();
    return ok ? 0 : 1;
}
