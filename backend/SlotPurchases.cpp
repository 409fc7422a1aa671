/*
 * Stores one number per account and slot type, creating its table on construction so the other
 * calls can rely on it.
 */
#include "backend/SlotPurchases.h"

#include "backend/Database.h"

namespace backend {

SlotPurchases::SlotPurchases(Database& db) : m_db(db)
{
    m_db.Exec("CREATE TABLE IF NOT EXISTS slot_purchases(uid TEXT NOT NULL, slot INTEGER NOT NULL,"
              " bought INTEGER NOT NULL, PRIMARY KEY(uid, slot))");
}

int64_t SlotPurchases::Bought(const std::string& uid, int64_t slot)
{
    auto st = m_db.Prepare("SELECT bought FROM slot_purchases WHERE uid = ?1 AND slot = ?2");
    st.Bind(1, uid).Bind(2, slot);
    // An account without a row has bought nothing yet.
    return st.Step() ? st.Int(0) : 0;
}

void SlotPurchases::SetBought(const std::string& uid, int64_t slot, int64_t bought)
{
    // Stores the total as given and adds nothing to it, so the caller passes the new level.
    auto st = m_db.Prepare("INSERT INTO slot_purchases(uid, slot, bought) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(uid, slot) DO UPDATE SET bought = excluded.bought");
    st.Bind(1, uid).Bind(2, slot).Bind(3, bought);
    st.Run();
}

} // namespace backend
