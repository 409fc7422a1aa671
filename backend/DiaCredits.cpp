/*
 * Keeps one row per credit, which stays in the table once used and is only stamped with the time
 * of its use. Has and Consume match the amount exactly, so a credit of 50 does not cover a request
 * for 30.
 */
#include "backend/DiaCredits.h"

#include "backend/Database.h"

namespace backend {

void DiaCredits::Add(const std::string& uid, const std::string& source, int64_t amount)
{
    auto st = m_db.Prepare("INSERT INTO dia_credits(uid, source, amount, created_at) VALUES(?1, ?2, ?3, ?4)");
    st.Bind(1, uid).Bind(2, source).Bind(3, amount).Bind(4, m_now);
    st.Run();
}

bool DiaCredits::Has(const std::string& uid, const std::string& source, int64_t amount)
{
    auto st = m_db.Prepare("SELECT 1 FROM dia_credits WHERE uid = ?1 AND source = ?2 AND amount = ?3"
                           " AND consumed_at IS NULL LIMIT 1");
    st.Bind(1, uid).Bind(2, source).Bind(3, amount);
    return st.Step();
}

bool DiaCredits::Consume(const std::string& uid, const std::string& source, int64_t amount)
{
    // The inner SELECT picks a single id, so of two equal credits one remains for a second
    // confirmation. RETURNING yields a row only if one was updated.
    auto st = m_db.Prepare("UPDATE dia_credits SET consumed_at = ?4 WHERE id = (SELECT id FROM dia_credits"
                           " WHERE uid = ?1 AND source = ?2 AND amount = ?3 AND consumed_at IS NULL ORDER BY id LIMIT 1)"
                           " RETURNING id");
    st.Bind(1, uid).Bind(2, source).Bind(3, amount).Bind(4, m_now);
    const bool consumed = st.Step();
    while (st.Step()) {
    }
    return consumed;
}

} // namespace backend
