#pragma once
// One design sheet read whole: every line split at every tab into cells
// (empty cells kept), lines whose first cell is exactly "//" left out.
// Cell readers report a bad or missing cell with the sheet, line and cell,
// so a designer can find it; nothing here guesses a value for a bad cell.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class SheetTable {
public:
    struct Row {
        int line = 0;                   // 1-based line in the file
        std::vector<std::string> cells; // numbered from 0
    };

    // Reads dataDir / relName. A missing or unreadable file throws
    // ZUDBMakerError with missingMessage (the sheet's "Load failed" text).
    static SheetTable Load(const std::filesystem::path& dataDir, const std::string& relName,
                           const std::string& missingMessage);
    // A sheet from text already in memory (tests, tools).
    static SheetTable FromText(const std::string& name, const std::string& text);

    const std::string& Name() const { return m_name; }
    const std::vector<Row>& Rows() const { return m_rows; }

    // Throws unless the row holds at least `count` cells.
    void Require(const Row& row, std::size_t count) const;
    // True when the cell exists and is not empty.
    bool Has(const Row& row, std::size_t cell) const;
    // The cell's text; the empty text past the end of the row.
    const std::string& Text(const Row& row, std::size_t cell) const;
    // Decimal 32-bit integer; an empty cell is 0; anything else throws.
    int32_t Int(const Row& row, std::size_t cell) const;
    // Decimal floating-point number; an empty cell is 0; anything else throws.
    float Float(const Row& row, std::size_t cell) const;

    // "<sheet> line <n>, cell <c>" for messages.
    std::string Where(const Row& row, std::size_t cell) const;
    std::string Where(const Row& row) const;
    // Throws ZUDBMakerError with the message and the location.
    [[noreturn]] void Fail(const Row& row, std::size_t cell, const std::string& message) const;
    [[noreturn]] void Fail(const Row& row, const std::string& message) const;

private:
    std::string m_name;
    std::vector<Row> m_rows;
};
