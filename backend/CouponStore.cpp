/*
 * Keeps coupons under the SHA-256 of their normalised code and records which account used them.
 * Create normalises the typed text itself, but Find hashes exactly what it gets, so its caller
 * must pass the result of Coupon::Normalize. Find only reports the expiry and globalOnce, and
 * RecordUse tests neither, so the caller must check both before recording a use.
 */
#include "backend/CouponStore.h"

#include "backend/Database.h"
#include "backend/Sha256.h"

namespace backend {

std::string CouponStore::Problem(const std::string& code, int64_t token, int64_t value,
                                 std::optional<int64_t> lifetimeSeconds)
{
    if (!Coupon::Normalize(code))
        return "a code is 7 to 19 ASCII letters and digits";
    if (!Coupon::ValidToken(token))
        return "the reward is a currency 0 to 13 or 100 (a random minion)";
    if (value <= 0 || value > MAX_VALUE)
        return "the amount must be 1 to 1000000";
    if (lifetimeSeconds && *lifetimeSeconds <= 0)
        return "the lifetime must be positive";
    return {};
}

bool CouponStore::Create(const std::string& code, int64_t token, int64_t value,
                         std::optional<int64_t> lifetimeSeconds, bool globalOnce)
{
    // This also proves that Normalize succeeds, which the dereference below relies on.
    if (!Problem(code, token, value, lifetimeSeconds).empty())
        return false;
    const std::string hash = Sha256::Hex(*Coupon::Normalize(code));
    // Looking first turns a duplicate into a plain false instead of a failed insert. "abc1234" and
    // "ABC1234" count as the same code.
    auto exists = m_db.Prepare("SELECT 1 FROM coupons WHERE code_hash = ?1");
    exists.Bind(1, hash);
    if (exists.Step())
        return false;
    auto st = m_db.Prepare("INSERT INTO coupons(code_hash, token, value, expires_at, global_once, created_at)"
                           " VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    st.Bind(1, hash).Bind(2, token).Bind(3, value);
    // The stored value is a moment, not a length: at time 1000 a lifetime of 60 gives 1060. NULL
    // stands for no expiry.
    if (lifetimeSeconds)
        st.Bind(4, m_now + *lifetimeSeconds);
    else
        st.BindNull(4);
    st.Bind(5, int64_t{globalOnce ? 1 : 0}).Bind(6, m_now);
    st.Run();
    return true;
}

std::optional<Coupon> CouponStore::Find(const std::string& normalizedCode)
{
    auto st = m_db.Prepare("SELECT code_hash, token, value, expires_at, global_once, uses FROM coupons"
                           " WHERE code_hash = ?1");
    st.Bind(1, Sha256::Hex(normalizedCode));
    if (!st.Step())
        return std::nullopt;
    Coupon c;
    c.codeHash = st.Text(0);
    c.token = st.Int(1);
    c.value = st.Int(2);
    // SQLite reads NULL as the integer 0, which would look like a coupon that expired long ago.
    if (!st.IsNull(3))
        c.expiresAt = st.Int(3);
    c.globalOnce = st.Int(4) != 0;
    c.uses = st.Int(5);
    return c;
}

bool CouponStore::UsedBy(const Coupon& coupon, const std::string& uid)
{
    auto st = m_db.Prepare("SELECT 1 FROM coupon_uses WHERE code_hash = ?1 AND uid = ?2");
    st.Bind(1, coupon.codeHash).Bind(2, uid);
    return st.Step();
}

void CouponStore::RecordUse(const Coupon& coupon, const std::string& uid)
{
    // The insert goes first, so when a repeated use makes it fail, the count below is not raised.
    auto use = m_db.Prepare("INSERT INTO coupon_uses(code_hash, uid, at) VALUES(?1, ?2, ?3)");
    use.Bind(1, coupon.codeHash).Bind(2, uid).Bind(3, m_now);
    use.Run();
    // The sum is made in SQL from the stored count, so an outdated `coupon.uses` cannot overwrite
    // it. The caller's copy keeps its old number.
    auto count = m_db.Prepare("UPDATE coupons SET uses = uses + 1 WHERE code_hash = ?1");
    count.Bind(1, coupon.codeHash);
    count.Run();
}

} // namespace backend
