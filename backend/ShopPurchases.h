#pragma once
// How many times each account bought each shop entry, as the server
// recorded it: what the prices that depend on earlier purchases read.
#include <cstdint>
#include <string>

namespace backend {

class Database;

class ShopPurchases {
public:
    explicit ShopPurchases(Database& db) : m_db(db) {}

    static void ApplySchema(Database& db);

    // 0 for an entry never bought.
    int64_t Count(const std::string& uid, int64_t shopIndex);

private:
    Database& m_db;
};

} // namespace backend
