#include "backend/Database.h"

#include "backend/DatabaseError.h"
#include "backend/GiftSchema.h"
#include "backend/ShopPurchases.h"
#include "backend/pvp/PvpSchema.h"
#include "backend/ShopSchema.h"
#include "backend/Schema.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backend {

namespace {
// The database holds every account's records: readable by its owner only,
// whatever the umask or an older run left. SQLite gives its -wal and -shm
// files the database's mode when it makes them.
void KeepPrivate(const std::string& path)
{
    if (path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0)
        return;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"})
        ::chmod((path + suffix).c_str(), 0600);
}
} // namespace

Database::Database(const std::string& path, Access access)
{
    if (access != Access::READ_ONLY)
        KeepPrivate(path);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        std::string message = m_db ? sqlite3_errmsg(m_db) : "cannot open database";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(SQLITE_CANTOPEN, message);
    }
    sqlite3_busy_timeout(m_db, 5000);
    if (access == Access::READ_ONLY) {
        Exec("PRAGMA query_only=ON");
        return;
    }
    Exec("PRAGMA journal_mode=WAL");
    // In WAL mode NORMAL keeps the database consistent after a crash; only the
    // last commits before a power cut may be lost.
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
    Schema::Apply(*this);
    GiftSchema::Apply(*this);
    PvpSchema::Apply(*this);
    ShopSchema::Apply(*this);
}

Database::~Database()
{
    for (auto& [sql, kept] : m_kept)
        sqlite3_finalize(kept.stmt);
    if (m_db)
        sqlite3_close_v2(m_db);
}

void Database::CountSteps()
{
    // Called for every virtual-machine instruction; never interrupts.
    sqlite3_progress_handler(
        m_db, 1,
        [](void* steps) {
            ++*static_cast<uint64_t*>(steps);
            return 0;
        },
        &m_steps);
}

Statement Database::Prepare(std::string_view sql)
{
    auto it = m_kept.find(std::string(sql));
    if (it == m_kept.end()) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(m_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                               nullptr) != SQLITE_OK)
            throw DatabaseError(sqlite3_extended_errcode(m_db), sqlite3_errmsg(m_db));
        it = m_kept.emplace(std::string(sql), Kept{stmt, false}).first;
    }
    // A statement still stepping (an outer loop over its rows) is not shared.
    if (it->second.busy)
        return Statement(m_db, sql);
    return Statement(m_db, it->second.stmt, &it->second.busy);
}

void Database::OnWalPages(std::function<void(int)> callback)
{
    m_walPages = std::make_unique<std::function<void(int)>>(std::move(callback));
    sqlite3_wal_hook(
        m_db,
        [](void* fn, sqlite3*, const char*, int pages) {
            (*static_cast<std::function<void(int)>*>(fn))(pages);
            return SQLITE_OK;
        },
        m_walPages.get());
}

bool Database::CheckpointPassive()
{
    return sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

void Database::Exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "sqlite error";
        sqlite3_free(error);
        throw DatabaseError(sqlite3_extended_errcode(m_db), message);
    }
}

} // namespace backend
