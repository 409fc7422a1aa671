#pragma once
// The backend's SQLite connection: WAL journal, a busy time-out so a second
// process (the admin command) can share the file, and the schema applied.
#include "backend/Statement.h"

#include <string>
#include <string_view>

struct sqlite3;

namespace backend {

class Database {
public:
    // ":memory:" gives a private database (tests).
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // For fixed SQL only (schema, pragmas, transaction control).
    void Exec(const char* sql);

private:
    sqlite3* m_db = nullptr;
};

} // namespace backend
