/*
 * Keeps one balance row per account, with Spend built on Get and Set. The constructor creates the
 * table if needed, so the other methods can count on it.
 */
#include "backend/methods/OfferWallBalances.h"

#include "backend/Database.h"

namespace backend {

OfferWallBalances::OfferWallBalances(Database& db) : m_db(db)
{
    m_db.Exec("CREATE TABLE IF NOT EXISTS offerwall_balances(uid TEXT PRIMARY KEY, balance INTEGER NOT NULL)");
}

int64_t OfferWallBalances::Get(const std::string& uid)
{
    auto st = m_db.Prepare("SELECT balance FROM offerwall_balances WHERE uid = ?1");
    st.Bind(1, uid);
    // An account without a row reads as 0.
    return st.Step() ? st.Int(0) : 0;
}

void OfferWallBalances::Set(const std::string& uid, int64_t balance)
{
    auto st = m_db.Prepare("INSERT INTO offerwall_balances(uid, balance) VALUES(?1, ?2) "
                           "ON CONFLICT(uid) DO UPDATE SET balance = excluded.balance");
    st.Bind(1, uid).Bind(2, balance);
    st.Run();
}

bool OfferWallBalances::Spend(const std::string& uid, int64_t amount)
{
    const int64_t balance = Get(uid);
    // A zero or negative amount is refused too, since subtracting a negative would raise the
    // balance.
    if (amount <= 0 || amount > balance)
        return false;
    Set(uid, balance - amount);
    return true;
}

} // namespace backend
