#pragma once
// One prepared SQLite statement. Values are always bound as parameters, never
// spliced into the SQL text, so outside input cannot change a query.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    // A statement kept by the database for reuse: ending this object resets
    // it and frees `busy` instead of finalising it.
    Statement(sqlite3* db, sqlite3_stmt* kept, bool* busy);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);
    Statement& BindNull(int index);

    // Advances to the next row; false when there is none. Throws on error
    // (a constraint violation included), so a request's transaction rolls back.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    bool* m_busy = nullptr;
};

} // namespace backend
