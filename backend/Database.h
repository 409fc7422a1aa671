#pragma once
// The backend's SQLite connection: WAL journal, a busy time-out so a second
// process (the admin command) can share the file, and the schema applied.
// Statements are compiled once per SQL text and reused, since compiling costs
// more than running the short queries of a request.
#include "backend/Statement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;

namespace backend {

class Database {
public:
    enum class Access {
        READ_WRITE,
        // A reader beside the writer: no schema work, and any write fails
        // with a DatabaseError that IsReadOnly().
        READ_ONLY,
    };

    // ":memory:" gives a private database (tests).
    explicit Database(const std::string& path, Access access = Access::READ_WRITE);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // For fixed SQL only (schema, pragmas, transaction control).
    void Exec(const char* sql);

    // Called after each commit with the pages the write-ahead log holds, in
    // place of SQLite's own checkpoint at 1000 pages (WalCheckpointer).
    void OnWalPages(std::function<void(int)> callback);
    // Copies what it can of the log into the database without waiting for
    // readers or the writer; false on an error.
    bool CheckpointPassive();

    // From now on, counts the virtual-machine steps run: a measure of the
    // work done that, unlike time, does not depend on the machine's load.
    void CountSteps();
    uint64_t StepsRun() const { return m_steps; }

private:
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        bool busy = false;
    };

    sqlite3* m_db = nullptr;
    // Node-based, so the `busy` flags lent to statements stay put.
    std::unordered_map<std::string, Kept> m_kept;
    uint64_t m_steps = 0;
    std::unique_ptr<std::function<void(int)>> m_walPages;
};

} // namespace backend
