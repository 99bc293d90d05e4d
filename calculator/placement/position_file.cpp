// Reading and replacing the position file. The new text goes to a file of its own, created
// afresh (never an existing file or link someone left there), and is renamed over the old
// one, which replaces a link at that name rather than writing where it points. The C
// runtime's calls do it, not std::filesystem's, which would add a quarter of a megabyte to
// vitrino.exe for one rename.
#include "placement/position_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <utility>

#include "settings/geometry_option.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>

#include "settings/file_names.h"
#else
#include <unistd.h>
#endif

namespace vitrino {
namespace {

constexpr std::string_view file_name = "vitrino.position";
// The file is three short lines; anything longer is some other file.
constexpr std::size_t largest_file = 4096;

#ifdef _WIN32
constexpr std::string_view separators = "\\/";
#else
constexpr std::string_view separators = "/";
#endif

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::optional<int> parse_coordinate(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > largest_geometry_pixels) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

#ifdef _WIN32
std::wstring native_path(const std::string& path) { return wide_file_name(path); }

int open_for_reading(const std::string& path) { return _wopen(native_path(path).c_str(), _O_RDONLY | _O_BINARY); }
int read_some(int file, char* into, std::size_t size) { return _read(file, into, static_cast<unsigned>(size)); }
void close_file(int file) { _close(file); }
bool is_regular(int file) {
    struct _stat64 status {};
    return _fstat64(file, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}
#else
int open_for_reading(const std::string& path) {
    // Not blocking: a pipe left at that name must not hang the start.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
int read_some(int file, char* into, std::size_t size) { return static_cast<int>(read(file, into, size)); }
void close_file(int file) { close(file); }
bool is_regular(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}
#endif

// A file handle of the C runtime, closed when it goes; -1 for none.
struct OpenFile {
    explicit OpenFile(int h) : handle(h) {}
    OpenFile(OpenFile&& other) noexcept : handle(std::exchange(other.handle, -1)) {}
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { reset(); }
    void reset(OpenFile&& other) {
        reset();
        handle = std::exchange(other.handle, -1);
    }
    void reset() {
        if (handle >= 0) close_file(std::exchange(handle, -1));
    }
    int handle;
};

// Creates a new file for the text next to path, never opening one that exists; gives its
// handle and name, or a handle of -1.
#ifdef _WIN32
OpenFile create_new_file(const std::string& path, std::string& name) {
    // A file of this name is left only by a run that stopped between creating and renaming it.
    name = path + ".new";
    _wunlink(native_path(name).c_str());
    return OpenFile(
        _wopen(native_path(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE));
}
bool write_all(int file, std::string_view text) {
    return _write(file, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size()) &&
           _commit(file) == 0;
}
bool replace_file(const std::string& from, const std::string& to) {
    const auto source = native_path(from), target = native_path(to);
    if (_wrename(source.c_str(), target.c_str()) == 0) return true;
    // The C runtime's rename does not replace a file, so the old one goes first. A stop in
    // between leaves no file, which is read as no remembered place, never as half of one.
    _wunlink(target.c_str());
    return _wrename(source.c_str(), target.c_str()) == 0;
}
void remove_file(const std::string& name) { _wunlink(native_path(name).c_str()); }
void make_folder(const std::string& name) { _wmkdir(native_path(name).c_str()); }
#else
OpenFile create_new_file(const std::string& path, std::string& name) {
    name = path + ".XXXXXX";
    return OpenFile(mkstemp(name.data()));  // a new name, created exclusively, readable by the user only
}
bool write_all(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return fsync(file) == 0;
}
bool replace_file(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
void remove_file(const std::string& name) { std::remove(name.c_str()); }
void make_folder(const std::string& name) { mkdir(name.c_str(), 0777); }
#endif

// Makes the folders on the way to path that are missing; those already there refuse quietly.
void make_folders_for(const std::string& path) {
    for (std::size_t at = path.find_first_of(separators, 1); at != path.npos;
         at = path.find_first_of(separators, at + 1)) {
        make_folder(path.substr(0, at));
    }
}

}  // namespace

std::string position_file_beside(std::string_view settings_file) {
    if (settings_file.empty()) return {};
    const std::size_t slash = settings_file.find_last_of(separators);
    const std::string_view folder = slash == settings_file.npos ? "" : settings_file.substr(0, slash + 1);
    return std::string(folder) + std::string(file_name);
}

std::string position_text(ScreenPoint at) {
    return "# Where Vitrino's window was last moved to; written by --remember-position on.\nx = " +
           std::to_string(at.x) + "\ny = " + std::to_string(at.y) + "\n";
}

std::optional<ScreenPoint> parse_position_text(std::string_view text) {
    std::optional<int> x, y;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t equals = line.find('=');
        if (equals == line.npos) return std::nullopt;
        const std::string_view name = trimmed(line.substr(0, equals));
        std::optional<int>* field = name == "x" ? &x : name == "y" ? &y : nullptr;
        if (!field || field->has_value()) return std::nullopt;
        *field = parse_coordinate(trimmed(line.substr(equals + 1)));
        if (!*field) return std::nullopt;
    }
    if (!x || !y) return std::nullopt;
    return ScreenPoint{*x, *y};
}

std::optional<ScreenPoint> read_position_file(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const OpenFile file(open_for_reading(path));
    if (file.handle < 0 || !is_regular(file.handle)) return std::nullopt;
    std::string text(largest_file + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const int got = read_some(file.handle, text.data() + size, text.size() - size);
        if (got <= 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > largest_file) return std::nullopt;
    text.resize(size);
    return parse_position_text(text);
}

bool write_position_file(const std::string& path, ScreenPoint at) {
    if (path.empty()) return false;
    std::string new_name;
    bool written = false;
    {
        OpenFile file = create_new_file(path, new_name);
        if (file.handle < 0) {
            // The settings folder need not exist: the settings may all come from the command line.
            make_folders_for(path);
            file.reset(create_new_file(path, new_name));
        }
        if (file.handle < 0) return false;
        written = write_all(file.handle, position_text(at));
    }
    if (written && replace_file(new_name, path)) return true;
    remove_file(new_name);
    return false;
}

}  // namespace vitrino
