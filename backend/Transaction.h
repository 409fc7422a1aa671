#pragma once
#include "backend/Database.h"

namespace backend {

// One transaction per request. BEGIN IMMEDIATE takes the write lock up front,
// so a check-then-spend cannot interleave with another writer. Rolls back
// unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& m_db;
    bool m_open = true;
};

} // namespace backend
