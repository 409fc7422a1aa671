/*
 * Keeps each failure as a timestamped row in the table of its scope and answers both limits by
 * counting the rows inside the window. RecordFailure writes what Exhausted and SlowingDown read,
 * all measured against the m_now given at construction.
 */
#include "backend/methods/TransferAttemptLimit.h"

#include "backend/Database.h"

#include <string>

namespace backend {

const char* TransferAttemptLimit::Table() const
{
    return m_scope == Scope::COUPONS ? "coupon_attempts" : "code_attempts";
}

bool TransferAttemptLimit::Exhausted(const std::string& client)
{
    auto own = m_db.Prepare(std::string("SELECT COUNT(*) FROM ") + Table() + " WHERE client = ?1 AND at > ?2");
    own.Bind(1, client).Bind(2, m_now - WINDOW_SECONDS);
    return own.Step() && own.Int(0) >= MAX_FAILURES;
}

bool TransferAttemptLimit::SlowingDown()
{
    // Stops counting at the threshold, so the cost stays flat however many
    // failures the window holds.
    auto all = m_db.Prepare(std::string("SELECT COUNT(*) FROM (SELECT 1 FROM ") + Table() +
                            " WHERE at > ?1 LIMIT ?2)");
    all.Bind(1, m_now - WINDOW_SECONDS).Bind(2, SLOWDOWN_AFTER);
    return all.Step() && all.Int(0) >= SLOWDOWN_AFTER;
}

void TransferAttemptLimit::RecordFailure(const std::string& client)
{
    // The cutoff is the exact complement of the counting queries: with m_now 10000 a row at 6400
    // is deleted, while one at 6401 still counts.
    auto aged = m_db.Prepare(std::string("DELETE FROM ") + Table() + " WHERE at <= ?1");
    aged.Bind(1, m_now - WINDOW_SECONDS);
    aged.Run();
    auto st = m_db.Prepare(std::string("INSERT INTO ") + Table() + "(client, at) VALUES(?1, ?2)");
    st.Bind(1, client).Bind(2, m_now);
    st.Run();
}

} // namespace backend
