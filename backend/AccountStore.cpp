/*
 * Maps rows of `accounts` to Account values and back, one SQL statement at a time on the caller's
 * connection. Find loads the row that a request then works on, Insert creates it, and the narrower
 * updates write only their own columns. A change made to a loaded Account is therefore kept only
 * when the update covering that field is called. Values travel as bound parameters, whose numbers
 * must follow the SQL text beside them.
 */
#include "backend/AccountStore.h"

#include "backend/Database.h"

namespace backend {

std::optional<Account> AccountStore::Find(const std::string& uid)
{
    // The column order is the contract for the numbered reads below, which count from 0 while
    // bound parameters count from 1. A column added in the middle shifts every later index.
    // COALESCE makes an account without a stored hash load with an empty secretHash.
    auto st = m_db.Prepare(
        "SELECT uid, nickname, did, dmodel, platform, nation, major_ver, minor_ver, created_at, last_seen,"
        " banned, server_dia, t_shop_m, shop_m_refill_end, t_shop_r, shop_r_refill_end, gear_slots_mask,"
        " COALESCE(secret_hash, ''), dum_day, dum_day_total FROM accounts WHERE uid = ?1");
    st.Bind(1, uid);
    if (!st.Step())
        return std::nullopt;
    Account a;
    a.uid = st.Text(0);
    a.nickname = st.Text(1);
    a.did = st.Text(2);
    a.dmodel = st.Text(3);
    a.platform = st.Text(4);
    a.nation = st.Text(5);
    a.majorVer = st.Int(6);
    a.minorVer = st.Int(7);
    a.createdAt = st.Int(8);
    a.lastSeen = st.Int(9);
    a.banned = st.Int(10) != 0;
    a.serverDia = st.Int(11);
    a.ticketsShopM = st.Int(12);
    a.shopMRefillEnd = st.Int(13);
    a.ticketsShopR = st.Int(14);
    a.shopRRefillEnd = st.Int(15);
    a.gearSlotsMask = st.Int(16);
    a.secretHash = st.Text(17);
    a.dumDay = st.Int(18);
    a.dumDayTotal = st.Int(19);
    return a;
}

std::optional<std::string> AccountStore::FindUidBySecretHash(const std::string& secretHash)
{
    // An empty hash means "no secret" in Account, so it is turned away before it could match a
    // row.
    if (secretHash.empty())
        return std::nullopt;
    auto st = m_db.Prepare("SELECT uid FROM accounts WHERE secret_hash = ?1");
    st.Bind(1, secretHash);
    if (!st.Step())
        return std::nullopt;
    return st.Text(0);
}

void AccountStore::Insert(const Account& a)
{
    // The secret hash, the nickname key and the daily dia fields are left out, so whatever `a`
    // holds for them is not stored here. UpdateSecretHash, UpdateNickname and UpdateDia write
    // them.
    auto st = m_db.Prepare(
        "INSERT INTO accounts(uid, nickname, did, dmodel, platform, nation, major_ver, minor_ver, created_at,"
        " last_seen, banned, server_dia, t_shop_m, shop_m_refill_end, t_shop_r, shop_r_refill_end, gear_slots_mask)"
        " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
    st.Bind(1, a.uid).Bind(2, a.nickname).Bind(3, a.did).Bind(4, a.dmodel).Bind(5, a.platform).Bind(6, a.nation);
    st.Bind(7, a.majorVer).Bind(8, a.minorVer).Bind(9, a.createdAt).Bind(10, a.lastSeen);
    st.Bind(11, int64_t{a.banned ? 1 : 0}).Bind(12, a.serverDia);
    st.Bind(13, a.ticketsShopM).Bind(14, a.shopMRefillEnd).Bind(15, a.ticketsShopR).Bind(16, a.shopRRefillEnd);
    st.Bind(17, a.gearSlotsMask);
    st.Run();
}

void AccountStore::UpdateVisit(const Account& a)
{
    auto st = m_db.Prepare(
        "UPDATE accounts SET platform = ?2, nation = ?3, major_ver = ?4, minor_ver = ?5, last_seen = ?6"
        " WHERE uid = ?1");
    st.Bind(1, a.uid).Bind(2, a.platform).Bind(3, a.nation).Bind(4, a.majorVer).Bind(5, a.minorVer);
    st.Bind(6, a.lastSeen);
    st.Run();
}

void AccountStore::UpdateDia(const Account& a)
{
    // These are absolute values, not increments: `a` must come from a Find in the same
    // transaction, or a newer count is overwritten.
    auto st = m_db.Prepare("UPDATE accounts SET server_dia = ?2, dum_day = ?3, dum_day_total = ?4 WHERE uid = ?1");
    st.Bind(1, a.uid).Bind(2, a.serverDia).Bind(3, a.dumDay).Bind(4, a.dumDayTotal);
    st.Run();
}

void AccountStore::UpdateSecretHash(const std::string& uid, const std::string& secretHash)
{
    auto st = m_db.Prepare("UPDATE accounts SET secret_hash = ?2 WHERE uid = ?1");
    st.Bind(1, uid).Bind(2, secretHash);
    st.Run();
}

void AccountStore::UpdateShopTickets(const Account& a)
{
    auto st = m_db.Prepare(
        "UPDATE accounts SET t_shop_m = ?2, shop_m_refill_end = ?3, t_shop_r = ?4, shop_r_refill_end = ?5"
        " WHERE uid = ?1");
    st.Bind(1, a.uid).Bind(2, a.ticketsShopM).Bind(3, a.shopMRefillEnd).Bind(4, a.ticketsShopR);
    st.Bind(5, a.shopRRefillEnd);
    st.Run();
}

void AccountStore::UpdateGearSlots(const std::string& uid, int64_t mask)
{
    auto st = m_db.Prepare("UPDATE accounts SET gear_slots_mask = ?2 WHERE uid = ?1");
    st.Bind(1, uid).Bind(2, mask);
    st.Run();
}

void AccountStore::UpdateNickname(const std::string& uid, const std::string& nickname, const std::string& key)
{
    // The shown name and its key change in one statement, so a key that is taken leaves the old
    // name in place too.
    auto st = m_db.Prepare("UPDATE accounts SET nickname = ?2, nickname_key = ?3 WHERE uid = ?1");
    st.Bind(1, uid).Bind(2, nickname).Bind(3, key);
    st.Run();
}

bool AccountStore::SetBanned(const std::string& uid, bool banned)
{
    auto st = m_db.Prepare("UPDATE accounts SET banned = ?2 WHERE uid = ?1");
    st.Bind(1, uid).Bind(2, int64_t{banned ? 1 : 0});
    st.Run();
    // SQLite's changes() counts the rows of the latest write on this connection, so no other write
    // may come between. It counts matched rows, so banning an account that is already banned still
    // returns true.
    auto changed = m_db.Prepare("SELECT changes()");
    return changed.Step() && changed.Int(0) > 0;
}

} // namespace backend
