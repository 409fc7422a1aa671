/*
 * Wraps a SQLite statement through its cycle of bind, step, read and reset. It either owns the
 * statement and finalizes it, or borrows a kept one and hands it back through the busy flag.
 * Errors while compiling or stepping become DatabaseError.
 */
#include "backend/Statement.h"

#include "backend/DatabaseError.h"

#include <sqlite3.h>

namespace backend {

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db)
{
    // The length is passed, so the text need not end in a null character.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw DatabaseError(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
}

Statement::Statement(sqlite3* db, sqlite3_stmt* kept, bool* busy) : m_db(db), m_stmt(kept), m_busy(busy)
{
    *m_busy = true;
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    // Clearing the bindings keeps one request's values out of the next use of the kept statement.
    if (m_busy) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        *m_busy = false;
    } else {
        sqlite3_finalize(m_stmt);
    }
}

Statement::Statement(Statement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt), m_busy(other.m_busy)
{
    // With a null statement the moved-from destructor does nothing, so the statement is released
    // once.
    other.m_stmt = nullptr;
    other.m_busy = nullptr;
}

Statement& Statement::Bind(int index, int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool Statement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Code and message are taken before the reset, which may change what the connection reports.
    const int code = sqlite3_extended_errcode(m_db);
    std::string message = sqlite3_errmsg(m_db);
    sqlite3_reset(m_stmt);
    throw DatabaseError(code, message);
}

void Statement::Run()
{
    while (Step()) {
    }
    // Bindings are gone after this, so bind every parameter again before another run.
    Reset();
}

void Statement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // Asked after the text, because the byte count must describe the converted UTF-8 value. It
    // also keeps embedded null characters.
    const int size = sqlite3_column_bytes(m_stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

} // namespace backend
