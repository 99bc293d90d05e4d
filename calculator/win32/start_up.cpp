// A GUI program's standard handles are empty when it is started from Explorer and set when
// its output is redirected; a console it is started from is reached only by attaching to it.
#include "win32/start_up.h"

#include <windows.h>
#include <shellapi.h>

#include <memory>

#include "message/message_dialog.h"
#include "win32/message_window.h"
#include "win32/screen_layout.h"
#include "winapi/handle.h"
#include "winapi/text.h"

namespace vitrino::win32 {
namespace {

struct LocalFreer {
    void operator()(void* memory) const { LocalFree(memory); }
};

bool write_console(HANDLE console, const std::wstring& text) {
    DWORD written = 0;
    return WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

// To a handle the program was given: a console takes wide text, a file or pipe UTF-8.
bool write_to(HANDLE handle, const std::string& text) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) return write_console(handle, winapi::to_wide(text));
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

bool write_to_parent_console(const std::string& text) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
    bool done = false;
    {
        const winapi::KernelHandle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                                       nullptr, OPEN_EXISTING, 0, nullptr));
        // The shell printed its prompt when the program started; begin on a line of our own.
        if (console) done = write_console(console.get(), L"\r\n" + winapi::to_wide(text));
    }  // closed before the console it belongs to is let go
    FreeConsole();
    return done;
}

}  // namespace

std::vector<std::string> command_line_arguments() {
    int count = 0;
    const std::unique_ptr<LPWSTR, LocalFreer> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> utf8;
    for (int i = 1; arguments && i < count; ++i) utf8.push_back(winapi::to_utf8(arguments.get()[i]));
    return utf8;
}

std::optional<std::string> environment_variable(std::string_view name) {
    const std::wstring wide_name = winapi::to_wide(name);
    const DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), size);
    value.resize(length < size ? length : 0);
    return winapi::to_utf8(value);
}

void tell_user(const std::string& text, bool is_error) {
    if (write_to(GetStdHandle(is_error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text)) return;
    if (write_to_parent_console(text)) return;
    show_message(is_error ? did_not_start_message(text) : text);
}

bool CalculatorBody::pass() {
    if (!window_.engine().polling_pass()) return false;
    window_.show_changes();
    return true;
}

bool Win32StartUp::claim_instance() {
    claim_ = InstanceClaim::claim();
    return claim_.has_value();
}

ScreenLayout Win32StartUp::screen_layout() { return win32::screen_layout(); }

ScreenPoint Win32StartUp::pointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    return {pointer.x, pointer.y};
}

LoopBody* Win32StartUp::open(const Settings& settings, const Session&, const Opening& opening, WindowPlace place) {
    window_ = std::make_unique<MainWindow>(instance_, settings, opening.corner, std::move(place));
    if (!window_->handle()) return nullptr;
    window_->engine().load();
    // Classic mode polls the keys' state, which no wait would see change: their raw input
    // wakes it. Typed mode reads the keyboard's raw input, registered for it already.
    waiting_ = std::make_unique<MessageWaiting>(*window_, settings.typing && settings.keys == KeyReading::classic);
    body_ = std::make_unique<CalculatorBody>(*window_);
    return body_.get();
}

}  // namespace vitrino::win32
