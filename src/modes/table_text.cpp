/*
 * Breaks table text into lines, lines into cells and cells into whole numbers, with no state kept
 * between calls. Empty lines and cells stay in the result, so later ones keep their positions.
 */
#include "modes/table_text.h"

#include <charconv>

namespace table_text {

std::vector<std::string> SplitAtCommas(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

// Lines end at "\n", "\r" or "\r\n"; a final line ending starts no extra line.
std::vector<std::string> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // Skips the second half of a "\r\n" pair, which would otherwise add an empty line:
            // "a\r\nb" gives two lines, not three.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(std::move(current));
    return lines;
}

std::optional<int> ParseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so "+12" needs this to give 12.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12a", where from_chars stops after 12; a number too large for int
    // sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace table_text
