#pragma once
// Reads and writes `coupons` and `coupon_uses`. Codes are found by the hash
// of their exact normalised spelling only, so a lookup says nothing about
// codes that are merely close. Every call runs inside the caller's
// transaction.
#include "backend/Coupon.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Database;

class CouponStore {
public:
    static constexpr int64_t MAX_VALUE = 1'000'000;

    CouponStore(Database& db, int64_t now) : m_db(db), m_now(now) {}

    // Empty when a coupon may be made with these values, else what is wrong.
    static std::string Problem(const std::string& code, int64_t token, int64_t value,
                               std::optional<int64_t> lifetimeSeconds);
    // False when the code exists already (or the values are refused).
    bool Create(const std::string& code, int64_t token, int64_t value, std::optional<int64_t> lifetimeSeconds,
                bool globalOnce);
    std::optional<Coupon> Find(const std::string& normalizedCode);
    bool UsedBy(const Coupon& coupon, const std::string& uid);
    // Records the account's use; the unique (coupon, account) pair makes a
    // second use fail even if a caller skipped UsedBy.
    void RecordUse(const Coupon& coupon, const std::string& uid);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend
