#include "backend/Transaction.h"

namespace backend {

// Kept statements: compiling these on every request cost more than running them.
Transaction::Transaction(Database& db, Mode mode) : m_db(db)
{
    m_db.Prepare(mode == Mode::WRITE ? "BEGIN IMMEDIATE" : "BEGIN").Run();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        m_db.Prepare("ROLLBACK").Run();
    } catch (...) {
        // Nothing left to undo when the statement that failed already ended it.
    }
}

void Transaction::Commit()
{
    m_db.Prepare("COMMIT").Run();
    m_open = false;
}

} // namespace backend
