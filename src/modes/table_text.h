#pragma once
// The plain reading shared by the story and jigsaw tables: lines, cells between commas (no quoting), and
// whole numbers that fill their cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace table_text {

// Cells between commas; an empty line is one empty cell.
std::vector<std::string> SplitAtCommas(const std::string& line);
// Lines end at "\n", "\r" or "\r\n"; a final line ending starts no extra line; a leading BOM is dropped.
std::vector<std::string> SplitLines(std::string_view text);
// A decimal integer with optional blanks around it and a leading "+"; nothing else.
std::optional<int> ParseInt(std::string_view text);

}  // namespace table_text
