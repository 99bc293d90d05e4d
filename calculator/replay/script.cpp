// Runs a replay script line by line.
#include "replay/script.h"

#include <istream>
#include <ostream>
#include <string>

#include "replay/session.h"

namespace vitrino {

// Runs every command on one session, so that state carries from line to line, and prints its
// status after each; returns 0 at the end of input, or 2 at the first ReplayError.
int run_replay(std::istream& in, std::ostream& out, std::ostream& err, const Settings& settings) {
    ReplaySession session(settings);
    std::string line;
    for (long line_number = 1; std::getline(in, line); ++line_number) {
        // A trailing carriage return is dropped, so that a script with Windows line ends reads the
        // same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        try {
            session.run_command(line);
        } catch (const ReplayError& e) {
            out.flush();
            err << "vitrino-replay: line " << line_number << ": " << e.what() << '\n';
            return 2;
        }
        out << session.status() << '\n';
    }
    return 0;
}

}  // namespace vitrino
