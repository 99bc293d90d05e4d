// Reading settings files, and where the default one lies.
#include "settings/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "settings/file_names.h"
#include "settings/options.h"

namespace vitrino {
namespace {

// A settings file is a few lines; more than this is some other file given by mistake, or a
// device that never ends.
constexpr std::size_t largest_file = 64 * 1024;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string without_trailing(std::string text, std::string_view separators) {
    while (!text.empty() && separators.find(text.back()) != separators.npos) text.pop_back();
    return text;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Paths are UTF-8. Windows opens a file by its wide name, or a user whose name the ANSI code
// page cannot spell would never have settings read.
std::FILE* open_for_reading(const std::string& path) {
#ifdef _WIN32
    return _wfopen(wide_file_name(path).c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

}  // namespace

std::optional<std::string> process_environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return value;
}

std::string default_settings_path(DefaultFile rule, const EnvironmentLookup& environment) {
    switch (rule) {
        case DefaultFile::none: return {};
        case DefaultFile::xdg: {
            // A relative XDG_CONFIG_HOME is to be ignored, as the XDG base directory rules say;
            // a relative HOME is just as unusable.
            const auto config_home = environment("XDG_CONFIG_HOME");
            if (config_home && config_home->starts_with('/')) {
                return without_trailing(*config_home, "/") + "/vitrino/vitrino.conf";
            }
            const auto home = environment("HOME");
            if (home && home->starts_with('/')) return without_trailing(*home, "/") + "/.config/vitrino/vitrino.conf";
            return {};
        }
        case DefaultFile::appdata: {
            const auto appdata = environment("APPDATA");
            if (appdata && !appdata->empty()) return without_trailing(*appdata, "\\/") + "\\Vitrino\\vitrino.ini";
            return {};
        }
    }
    return {};
}

std::optional<std::string> apply_settings_text(std::string_view program, std::string_view file_name,
                                               std::string_view text, Settings& settings) {
    const std::string see_help = "; see " + std::string(program) + " --help";
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // Notepad writes one
    for (long line_number = 1; !text.empty(); ++line_number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;

        const std::string at =
            std::string(program) + ": " + std::string(file_name) + ":" + std::to_string(line_number) + ": ";
        const std::size_t equals = line.find('=');
        if (equals == line.npos) return at + "expected 'name = value', not " + quoted(line) + see_help;
        const std::string_view name = trimmed(line.substr(0, equals));
        const Option* option = find_option(name);
        if (!option) return at + "unknown setting " + quoted(name) + see_help;
        if (option->command_line_only) return at + quoted(name) + " can only be given on the command line";
        if (auto problem = read_value(*option, trimmed(line.substr(equals + 1)), settings)) {
            return at + std::string(name) + ": " + *problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> apply_settings_file(std::string_view program, const std::string& path, bool must_exist,
                                               Settings& settings) {
    const std::string cannot_read =
        std::string(program) + ": cannot read settings file " + quoted(path, path.size()) + ": ";
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> file(open_for_reading(path));
    if (!file) {
        if (!must_exist && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
        return cannot_read + std::strerror(errno);
    }
    std::string text(largest_file + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const std::size_t got = std::fread(text.data() + size, 1, text.size() - size, file.get());
        if (got == 0) break;
        size += got;
    }
    // A directory opens on some systems and fails only here.
    if (std::ferror(file.get())) return cannot_read + std::strerror(errno);
    if (size > largest_file) return cannot_read + "larger than 64 KiB, so hardly a settings file";
    text.resize(size);
    return apply_settings_text(program, path, text, settings);
}

}  // namespace vitrino
