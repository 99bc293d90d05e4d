// Greedy filling: each word goes on the current line, with the blanks before it, for as long
// as the line still fits.
#include "message/paragraphs.h"

#include <algorithm>
#include <utility>

namespace vitrino {

std::vector<std::string> wrap_paragraph(std::string_view paragraph, int width, const TextWidth& measure) {
    std::vector<std::string> lines;
    const std::size_t first_word = paragraph.find_first_not_of(' ');
    if (first_word == std::string_view::npos) return lines;
    std::string line(paragraph.substr(0, first_word));
    bool line_has_word = false;
    for (std::size_t at = first_word; at < paragraph.size();) {
        const std::size_t end = std::min(paragraph.find(' ', at), paragraph.size());
        const std::size_t next = std::min(paragraph.find_first_not_of(' ', end), paragraph.size());
        const std::string_view word = paragraph.substr(at, end - at);
        if (line_has_word && measure(line + std::string(word)) > width) {
            // The blanks before the word were added with the word before: they go with the break.
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(std::exchange(line, std::string()));
        }
        line += word;
        line_has_word = true;
        if (next < paragraph.size()) line += paragraph.substr(end, next - end);
        at = next;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> wrap_paragraphs(std::string_view text, int width, const TextWidth& measure) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        for (std::string& line : wrap_paragraph(text.substr(start, end - start), width, measure)) {
            lines.push_back(std::move(line));
        }
        // An empty paragraph is a blank line.
        if (start == end) lines.emplace_back();
        start = end + 1;
    }
    return lines;
}

}  // namespace vitrino
