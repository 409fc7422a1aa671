#include "backend/methods/TransferAttemptLimit.h"

#include "backend/Database.h"

namespace backend {

bool TransferAttemptLimit::Exhausted(const std::string& client)
{
    auto st = m_db.Prepare("SELECT COUNT(*) FROM code_attempts WHERE client = ?1 AND at > ?2");
    st.Bind(1, client).Bind(2, m_now - WINDOW_SECONDS);
    return st.Step() && st.Int(0) >= MAX_FAILURES;
}

void TransferAttemptLimit::RecordFailure(const std::string& client)
{
    auto aged = m_db.Prepare("DELETE FROM code_attempts WHERE client = ?1 AND at <= ?2");
    aged.Bind(1, client).Bind(2, m_now - WINDOW_SECONDS);
    aged.Run();
    auto st = m_db.Prepare("INSERT INTO code_attempts(client, at) VALUES(?1, ?2)");
    st.Bind(1, client).Bind(2, m_now);
    st.Run();
}

} // namespace backend
