// Greedy filling: a word joins the current line, with the blanks before it, when the result
// still fits; otherwise the line ends before the blanks.
#include "xlib/word_wrap.h"

namespace xlib {

std::vector<std::string> wrap_words(std::string_view text, int width,
                                    const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t word_start = text.find_first_not_of(' ', at);
        if (word_start == std::string_view::npos) break;
        std::size_t word_end = text.find(' ', word_start);
        if (word_end == std::string_view::npos) word_end = text.size();
        const std::string_view blanks = text.substr(at, word_start - at);
        const std::string_view word = text.substr(word_start, word_end - word_start);

        std::string joined = line.empty() ? std::string(word) : line + std::string(blanks) + std::string(word);
        if (!line.empty() && measure(joined) > width) {
            lines.push_back(std::move(line));
            joined = std::string(word);
        }
        line = std::move(joined);
        at = word_end;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace xlib
