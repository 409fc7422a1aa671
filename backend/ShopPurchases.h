#pragma once
// One account's shop records: how often each catalogue entry was bought and
// which store orders were credited. Every call runs inside the caller's
// transaction.
#include <cstdint>
#include <string>

namespace backend {

class Database;

class ShopPurchases {
public:
    static constexpr size_t MAX_ORDER_ID_BYTES = 64;

    ShopPurchases(Database& db, int64_t now) : m_db(db), m_now(now) {}

    int64_t Count(const std::string& uid, int64_t shopIndex);
    void Increment(const std::string& uid, int64_t shopIndex);
    // Records the order; false when it was recorded before.
    bool RecordOrder(const std::string& orderId, const std::string& uid, int64_t shopIndex);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend
