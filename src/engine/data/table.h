#pragma once
// Shipped tables: comma-separated files with a header line, and line tables such as "12@4500", read from
// data/. Cells are typed on access; a table that does not fit throws a TableError that names the file, the
// line and the reason, so that a malformed shipped table stops the start with a clear message.
//
//     for (const auto& row : engine::Table::Load("levels/thar.csv")) {
//         LevelDetails level(row.Text(0));
//         level.initailDiffculty = row.Int(2);
//         for (int cell : row.Ints(3)) level.obstaclesData.push_back({cell, SpecialCellType::SAFECELL});
//     }
//     for (const auto& row : engine::Table::Load("experience.txt", engine::TableOptions::Pairs('@')))
//         levelStats.push_back({row.Int(0), row.Int(1)});
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TableError : public std::runtime_error {
public:
    TableError(std::string file, int line, std::string reason);
    const std::string& File() const { return file; }
    // 1 for the first line; 0 when the file as a whole is at fault.
    int Line() const { return line; }
    const std::string& Reason() const { return reason; }

private:
    std::string file;
    int line;
    std::string reason;
};

struct TableOptions {
    char separator = ',';  // '\0': every line is one cell
    bool header = true;    // the first line names the columns
    bool quotes = false;   // a cell that starts with '"' runs to the closing quote, and "" in it is one quote
    bool dropBlanks = false;   // white space anywhere in a line is ignored
    std::string_view comment;  // lines that start with this are skipped; none when empty

    // Lines of two values joined by `separator`, blanks ignored, no header: "12 @ 4500".
    static TableOptions Pairs(char separator) {
        return {.separator = separator, .header = false, .dropBlanks = true};
    }
    // One entry a line, no header.
    static TableOptions Lines() { return {.separator = '\0', .header = false}; }
};

class TableRow {
public:
    int Line() const { return line; }
    size_t Size() const { return cells.size(); }
    bool Has(size_t column) const { return column < cells.size(); }

    // The cell as written; a missing cell is an error.
    const std::string& Text(size_t column) const;
    // A decimal integer; blanks around it and a sign are allowed.
    int Int(size_t column) const;
    // The cell with every ";" read as ",", for tables that write a comma inside a cell as a semicolon.
    std::string TextWithCommas(size_t column) const;
    // The integer, or fallback when the cell is missing or empty.
    int IntOr(size_t column, int fallback) const;
    float Float(size_t column) const;
    // Integers separated by `separator`; an empty cell gives an empty list.
    std::vector<int> Ints(size_t column, char separator = ';') const;

    // The same by the header's column name.
    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;

    // Throws unless the row has at least this many cells.
    void Require(size_t columns) const;
    // Throws a TableError at this row, for checks of the table's own meaning.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    friend class Table;
    struct Source {
        std::string file;
        std::vector<std::string> header;
    };
    std::string ColumnName(size_t column) const;
    size_t ColumnNamed(std::string_view name) const;
    int ParseInt(size_t column, std::string_view text) const;

    std::shared_ptr<const Source> source;
    int line = 0;
    std::vector<std::string> cells;
};

class Table {
public:
    // Reads data/<name>; a missing or unreadable file is a TableError.
    static Table Load(std::string_view name, TableOptions options = {});
    // Reads text that came from elsewhere; `file` names it in errors.
    static Table Parse(std::string_view text, std::string file, TableOptions options = {});

    const std::string& File() const { return source->file; }
    const std::vector<std::string>& Header() const { return source->header; }
    // The index of the header cell with this name; an error when there is none.
    size_t Column(std::string_view name) const;

    const std::vector<TableRow>& Rows() const { return rows; }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const TableRow& operator[](size_t i) const { return rows[i]; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::shared_ptr<const TableRow::Source> source;
    std::vector<TableRow> rows;
};

// One line of comma-separated text; cells holding a comma, a quote or a line break are quoted.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace engine
