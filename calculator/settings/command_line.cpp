// The command line's options, one argument after another.
#include "settings/command_line.h"

#include "settings/options.h"

namespace vitrino {

std::optional<std::string> apply_command_line(std::string_view program, std::span<const std::string> args,
                                              Settings& settings) {
    const std::string me(program);
    const std::string see_help = "; see " + me + " --help";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const Option* option = nullptr;
        std::optional<std::string_view> value;
        if (arg.starts_with("--")) {
            const std::size_t equals = arg.find('=');
            option = find_option(arg.substr(2, equals == arg.npos ? arg.npos : equals - 2));
            if (!option) return me + ": unknown option " + quoted(arg.substr(0, equals)) + see_help;
            if (equals != arg.npos) value = arg.substr(equals + 1);
        } else if (arg.starts_with("-") && arg.size() > 1) {
            if (arg.size() == 2) option = find_short_option(arg[1]);
            if (!option) return me + ": unknown option " + quoted(arg) + see_help;
        } else {
            return me + ": unexpected argument " + quoted(arg) + see_help;
        }
        // As with getopt, the next argument is the value even when it starts with '-', so
        // that "--dwell -1" says what is wrong with -1.
        if (!value && takes_value(*option) && i + 1 < args.size()) value = args[++i];
        if (auto problem = read_value(*option, value, settings)) {
            return me + ": --" + std::string(option->name) + ": " + *problem;
        }
    }
    return std::nullopt;
}

}  // namespace vitrino
