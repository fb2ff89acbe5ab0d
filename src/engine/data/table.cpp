/*
 * Reads separated text into rows of string cells and converts cells to numbers on request. Load
 * reads a data file and hands its bytes to Parse, which draws rows from a Parser until the text
 * ends. Rows share one source record holding the file name and header, so a row can name its file,
 * line and column in a TableError. Numbers are checked only when a caller asks for them, not
 * during parsing. CsvLine goes the other way, from cells to a line.
 */
#include "engine/data/table.h"

#include <fmt/format.h>

#include <QFile>
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/content.h"

namespace engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A number written in decimal, with blanks around it and a sign allowed; none when the text is anything else.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string_view digits = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so one plus is dropped: "+5" gives 5. In
    // "+-5" the plus stays and the parse fails.
    if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Requiring the end to be reached rejects text such as "12a", of which from_chars would accept
    // the 12.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Splits text into rows of cells, one character at a time, counting lines as it goes: a line ends at LF,
// CR LF or CR, and a quoted cell may span lines.
class Parser {
public:
    // The options and file name are held by reference and the text as a view, so all three must
    // outlive the parser.
    Parser(std::string_view text, const TableOptions& options, const std::string& file)
        : text(text), options(options), file(file) {
        // A UTF-8 byte order mark would otherwise become part of the first cell, and a header name
        // there would never match.
        if (this->text.starts_with("\xEF\xBB\xBF")) this->text.remove_prefix(3);
    }

    // The next row that is neither blank nor a comment; false at the end of the text.
    bool NextRow(int& rowLine, std::vector<std::string>& cells) {
        while (at < text.size()) {
            // Taken before reading, so a row whose quoted cell spans lines is reported at its
            // first line.
            rowLine = line;
            // Every text starts with an empty string, so without the first test an empty comment
            // option would skip every line.
            if (!options.comment.empty() && text.substr(at).starts_with(options.comment)) {
                SkipLine();
                continue;
            }
            cells.clear();
            ReadLine(cells);
            // A lone empty cell means a blank line, unless it was written as "", which counts as a
            // row. A line of spaces is skipped only when dropBlanks has removed them.
            if (cells.size() == 1 && cells[0].empty() && !quotedCell) continue;
            return true;
        }
        return false;
    }

private:
    bool AtLineEnd() const { return at >= text.size() || text[at] == '\n' || text[at] == '\r'; }

    void EndLine() {
        if (at >= text.size()) return;
        // CR LF is passed as one line end, so the line count rises by one.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++at;
        ++line;
    }

    void SkipLine() {
        while (!AtLineEnd()) ++at;
        EndLine();
    }

    void ReadLine(std::vector<std::string>& cells) {
        quotedCell = false;
        for (;;) {
            std::string& cell = cells.emplace_back();
            // A quote is special only as the first character of a cell; in a"b it is ordinary
            // text.
            if (options.quotes && at < text.size() && text[at] == '"')
                ReadQuoted(cell);
            else
                ReadPlain(cell);
            if (AtLineEnd()) break;
            // Stepping over a separator always leads to another cell, even at the end of the line:
            // "a," gives "a" and an empty cell.
            ++at;  // the separator
        }
        EndLine();
    }

    void ReadPlain(std::string& cell) {
        // A separator of '\0' means none, so the rest of the line is one cell.
        while (!AtLineEnd() && (options.separator == '\0' || text[at] != options.separator)) {
            if (!options.dropBlanks || !IsBlank(text[at])) cell += text[at];
            ++at;
        }
    }

    void ReadQuoted(std::string& cell) {
        quotedCell = true;
        const int startLine = line;
        ++at;
        for (;;) {
            // Reports the line where the quote opened, since by now the parser has run on to the
            // end of the text.
            if (at >= text.size()) throw TableError(file, startLine, "a quoted cell is not closed");
            const char c = text[at];
            // A doubled quote stands for one and must be tested before the closing quote: "a""b"
            // in quotes yields a"b.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                at += 2;
            } else if (c == '"') {
                ++at;
                break;
            } else {
                // For CR LF only the LF counts, so the pair adds one line; both characters stay in
                // the cell.
                if (c == '\n' || (c == '\r' && !(at + 1 < text.size() && text[at + 1] == '\n'))) ++line;
                cell += c;
                ++at;
            }
        }
        // Even a blank between the closing quote and the separator is an error, unless the blank
        // is itself the separator.
        if (!AtLineEnd() && text[at] != options.separator)
            throw TableError(file, line, "text follows the closing quote of a cell");
    }

    std::string_view text;
    const TableOptions& options;
    const std::string& file;
    size_t at = 0;
    int line = 1;
    bool quotedCell = false;
};

}  // namespace

// The base class is built first, so the message uses file and reason before they are moved into
// the members. A line of 0 leaves the number out, as when a file can't be opened.
TableError::TableError(std::string file, int line, std::string reason)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, reason)
                                  : fmt::format("{}: {}", file, reason)),
      file(std::move(file)),
      line(line),
      reason(std::move(reason)) {}

Table Table::Parse(std::string_view text, std::string file, TableOptions options) {
    // Held by shared pointer, so a row copied out of the table can still report errors after the
    // table is gone.
    auto source = std::make_shared<TableRow::Source>();
    source->file = std::move(file);
    Table table;
    Parser parser(text, options, source->file);
    int line = 0;
    std::vector<std::string> cells;
    // The header is the first row that is neither blank nor a comment, wherever it stands. Without
    // the option it stays empty, and look-ups by name fail.
    if (options.header && parser.NextRow(line, cells)) source->header = cells;
    while (parser.NextRow(line, cells)) {
        TableRow& row = table.rows.emplace_back();
        row.source = source;
        row.line = line;
        row.cells = cells;
    }
    table.source = std::move(source);
    return table;
}

Table Table::Load(std::string_view name, TableOptions options) {
    const std::string shown = "data/" + std::string(name);
    QFile file(DataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        throw TableError(shown, 0, "cannot be read: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // The cells are copied out as strings, so the bytes may go when this returns.
    return Parse(std::string_view(bytes.constData(), size_t(bytes.size())), shown, options);
}

size_t Table::Column(std::string_view name) const {
    for (size_t i = 0; i < Header().size(); ++i)
        if (Header()[i] == name) return i;
    throw TableError(File(), 1, fmt::format("there is no column \"{}\"", name));
}

void TableRow::Fail(std::string_view reason) const {
    throw TableError(source->file, line, std::string(reason));
}

std::string TableRow::ColumnName(size_t column) const {
    if (column < source->header.size() && !source->header[column].empty())
        return fmt::format("column {} ({})", column, source->header[column]);
    return fmt::format("column {}", column);
}

size_t TableRow::ColumnNamed(std::string_view name) const {
    // Searches the header on each call and takes the first match, so of two columns with the same
    // name only the left one is found.
    for (size_t i = 0; i < source->header.size(); ++i)
        if (source->header[i] == name) return i;
    Fail(fmt::format("there is no column \"{}\"", name));
}

void TableRow::Require(size_t columns) const {
    if (cells.size() < columns) Fail(fmt::format("has {} cells, needs at least {}", cells.size(), columns));
}

const std::string& TableRow::Text(size_t column) const {
    if (column >= cells.size())
        Fail(fmt::format("{} is missing: the line has {} cells", ColumnName(column), cells.size()));
    return cells[column];
}

int TableRow::ParseInt(size_t column, std::string_view text) const {
    if (const auto value = ParseNumber<int>(text)) return *value;
    Fail(fmt::format("{}: \"{}\" is not an integer", ColumnName(column), text));
}

std::string TableRow::TextWithCommas(size_t column) const {
    std::string text = Text(column);
    std::replace(text.begin(), text.end(), ';', ',');
    return text;
}

int TableRow::Int(size_t column) const {
    return ParseInt(column, Text(column));
}

int TableRow::IntOr(size_t column, int fallback) const {
    // Only a missing or blank cell gives the fallback; text such as "x" still throws through Int.
    if (!Has(column) || Trimmed(cells[column]).empty()) return fallback;
    return Int(column);
}

float TableRow::Float(size_t column) const {
    const std::string& text = Text(column);
    if (const auto value = ParseNumber<float>(text)) return *value;
    Fail(fmt::format("{}: \"{}\" is not a number", ColumnName(column), text));
}

std::vector<int> TableRow::Ints(size_t column, char separator) const {
    std::vector<int> values;
    std::string_view rest = Text(column);
    // A blank cell is an empty list, not one bad number.
    if (Trimmed(rest).empty()) return values;
    for (;;) {
        const size_t end = rest.find(separator);
        // Each piece must be a number, so with ';' "3; 5" gives 3 and 5, while "3;" fails on the
        // empty last piece. Without a further separator, substr takes all that is left.
        values.push_back(ParseInt(column, rest.substr(0, end)));
        if (end == std::string_view::npos) return values;
        rest.remove_prefix(end + 1);
    }
}

const std::string& TableRow::Text(std::string_view column) const {
    return Text(ColumnNamed(column));
}

int TableRow::Int(std::string_view column) const {
    return Int(ColumnNamed(column));
}

// Joins cells with commas and adds no line end. Only cells holding a comma, quote, CR or LF are
// quoted, with inner quotes doubled: the cells x and a,b give x,"a,b".
std::string CsvLine(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) line += ',';
        const std::string& cell = cells[i];
        if (cell.find_first_of(",\"\r\n") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

}  // namespace engine
