#pragma once
// How many capacity levels each account bought, per slot type (0 deck, 1
// minion inventory, 2 relic inventory): the backend's own record that prices
// the next "buy_slot".
#include <cstdint>
#include <string>

namespace backend {

class Database;

class SlotPurchases {
public:
    explicit SlotPurchases(Database& db);
    int64_t Bought(const std::string& uid, int64_t slot);
    void SetBought(const std::string& uid, int64_t slot, int64_t bought);

private:
    Database& m_db;
};

} // namespace backend
