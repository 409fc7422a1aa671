#include "backend/methods/TransferAttemptLimit.h"

#include "backend/Database.h"
#include "backend/Sha256.h"

namespace backend {

std::string TransferAttemptLimit::CallerClient(const std::string& presentedSecret)
{
    if (presentedSecret.empty())
        return ANONYMOUS_CLIENT;
    // A hash, so the table holds no secret.
    return "secret:" + Sha256::Hex(presentedSecret);
}

bool TransferAttemptLimit::Exhausted(const std::string& client)
{
    const int64_t since = m_now - WINDOW_SECONDS;
    auto own = m_db.Prepare("SELECT COUNT(*) FROM code_attempts WHERE client = ?1 AND at > ?2");
    own.Bind(1, client).Bind(2, since);
    if (own.Step() && own.Int(0) >= MAX_FAILURES)
        return true;
    // Failures are only recorded below the cap, so this counts a bounded set.
    auto all = m_db.Prepare("SELECT COUNT(*) FROM code_attempts WHERE at > ?1");
    all.Bind(1, since);
    return all.Step() && all.Int(0) >= MAX_GLOBAL_FAILURES;
}

void TransferAttemptLimit::RecordFailure(const std::string& client)
{
    auto aged = m_db.Prepare("DELETE FROM code_attempts WHERE at <= ?1");
    aged.Bind(1, m_now - WINDOW_SECONDS);
    aged.Run();
    auto st = m_db.Prepare("INSERT INTO code_attempts(client, at) VALUES(?1, ?2)");
    st.Bind(1, client).Bind(2, m_now);
    st.Run();
}

} // namespace backend
