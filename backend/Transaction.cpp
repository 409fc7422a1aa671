#include "backend/Transaction.h"

namespace backend {

Transaction::Transaction(Database& db) : m_db(db) { m_db.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_db.Exec("ROLLBACK");
    } catch (...) {
        // Nothing left to undo when the statement that failed already ended it.
    }
}

void Transaction::Commit()
{
    m_db.Exec("COMMIT");
    m_open = false;
}

} // namespace backend
