#pragma once
#include "backend/Database.h"

namespace backend {

// One transaction per request. BEGIN IMMEDIATE takes the write lock up front,
// so a check-then-spend cannot interleave with another writer; a reading
// transaction sees one snapshot and takes no write lock. Rolls back unless
// committed.
class Transaction {
public:
    enum class Mode { WRITE, READ };

    explicit Transaction(Database& db, Mode mode = Mode::WRITE);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_db;
    bool m_open = true;
};

} // namespace backend
