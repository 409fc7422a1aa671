/*
 * Turns tab-separated text into rows of string cells and converts cells to numbers on demand. Load
 * reads a file and hands its text to FromText, which does the splitting; the readers then take a
 * row from the table and an index into its cells. Numbers are parsed only when asked for, so a
 * malformed cell throws at its first numeric read and not at loading.
 */
#include "data/SheetTable.h"

#include "data/ZUDBMakerError.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

SheetTable SheetTable::Load(const std::filesystem::path& dataDir, const std::string& relName,
                            const std::string& missingMessage) {
    const std::filesystem::path file = dataDir / relName;
    std::error_code ec;
    // The error_code form reports a failed lookup as false, so the caller gets ZUDBMakerError and
    // not a filesystem exception.
    if (!std::filesystem::is_regular_file(file, ec))
        throw ZUDBMakerError(missingMessage + " [" + file.string() + "]");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof())
        throw ZUDBMakerError(missingMessage + " [" + file.string() + ": read error]");
    return FromText(relName, text.str());
}

SheetTable SheetTable::FromText(const std::string& name, const std::string& text) {
    SheetTable table;
    table.m_name = name;
    std::size_t start = 0;
    int line = 0;
    // A final newline adds no extra row, but a blank line in between becomes a row with one empty
    // cell.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // Skipped "//" lines are counted too, which keeps reported line numbers equal to those in
        // the file.
        ++line;
        Row row;
        row.line = line;
        std::size_t cellStart = start;
        while (true) {
            std::size_t tab = text.find('\t', cellStart);
            // A tab beyond end belongs to a later line. The line a, tab, tab, b gives the cells
            // "a", "" and "b".
            if (tab == std::string::npos || tab > end) {
                row.cells.emplace_back(text, cellStart, end - cellStart);
                break;
            }
            row.cells.emplace_back(text, cellStart, tab - cellStart);
            cellStart = tab + 1;
        }
        // The loop above adds at least one cell, so cells[0] exists even for a blank line.
        if (row.cells[0] != "//") table.m_rows.push_back(std::move(row));
        start = end + 1;
    }
    return table;
}

// Call this before reading columns that must exist, because Text, Int and Float treat a cell past
// the end like an empty one.
void SheetTable::Require(const Row& row, std::size_t count) const {
    if (row.cells.size() < count)
        Fail(row, "row has " + std::to_string(row.cells.size()) + " cells, the sheet reads " +
                      std::to_string(count));
}

bool SheetTable::Has(const Row& row, std::size_t cell) const {
    return cell < row.cells.size() && !row.cells[cell].empty();
}

const std::string& SheetTable::Text(const Row& row, std::size_t cell) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    return cell < row.cells.size() ? row.cells[cell] : empty;
}

int32_t SheetTable::Int(const Row& row, std::size_t cell) const {
    const std::string& s = Text(row, cell);
    if (s.empty()) return 0;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The pointer check rejects trailing text: "12x" parses as 12 but stops at the x. Values
    // beyond 32 bits arrive here as an error code.
    if (ec != std::errc() || ptr != s.data() + s.size())
        Fail(row, cell, "bad integer \"" + s + "\"");
    return value;
}

float SheetTable::Float(const Row& row, std::size_t cell) const {
    const std::string& s = Text(row, cell);
    if (s.empty()) return 0.0f;
    float value = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // As in Int, the whole cell must be consumed; exponents are accepted, so "1e3" reads as 1000.
    if (ec != std::errc() || ptr != s.data() + s.size())
        Fail(row, cell, "bad number \"" + s + "\"");
    return value;
}

std::string SheetTable::Where(const Row& row, std::size_t cell) const {
    return m_name + " line " + std::to_string(row.line) + ", cell " + std::to_string(cell);
}

std::string SheetTable::Where(const Row& row) const {
    return m_name + " line " + std::to_string(row.line);
}

void SheetTable::Fail(const Row& row, std::size_t cell, const std::string& message) const {
    throw ZUDBMakerError(message + " [" + Where(row, cell) + "]");
}

void SheetTable::Fail(const Row& row, const std::string& message) const {
    throw ZUDBMakerError(message + " [" + Where(row) + "]");
}
