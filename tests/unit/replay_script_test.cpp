// vitrino-replay's contract for bad scripts: a bad line stops the replay with status 2, after
// the output of the lines before it and with a message that names the line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "replay/script.h"

namespace vitrino {
namespace {

TEST(ReplayScript, ABadLineStopsWithStatusTwoAndNamesTheLine) {
    const struct {
        std::string script, output_before, line, reason;
    } cases[] = {
        {"hover 7 1\nfly 1 2\nhover 8 1\n", "display=0 lit=7\n", "line 2", "unknown command 'fly'"},
        {"hover 19 1\n", "", "line 1", "no key has the code 19"},
        {"point 1 x 3\n", "", "line 1", "malformed number 'x'"},
        {"point 1 2\n", "", "line 1", "expected 3 arguments, got 2"},
        {"hover 3 -1\n", "", "line 1", "tick count out of range: -1"},
        {"caps maybe\n", "", "line 1", "caps takes on or off, not 'maybe'"},
        {"help-over 19\n", "", "line 1", "no key has the code 19"},
        {"restore now\n", "", "line 1", "expected 0 arguments, got 1"},
        // Comments and blank lines count in the line numbers; no US key types an e acute.
        {"# fine\n\ntype \u00e9\n", "", "line 3", "no key of the US layout types"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.script);
        std::ostringstream out, err;
        EXPECT_EQ(run_replay(in, out, err), 2) << c.script;
        EXPECT_EQ(out.str(), c.output_before) << c.script;
        const std::string message = err.str();
        EXPECT_EQ(message.rfind("vitrino-replay: " + c.line + ": " + c.reason, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
    }
}

}  // namespace
}  // namespace vitrino
