#pragma once
// The offer-wall service's side of the player's offer-wall currency: a
// balance per account that the service's own server would keep. Offers are
// outside this system, so an administrator (or a test) credits it.
#include <cstdint>
#include <string>

namespace backend {

class Database;

class OfferWallBalances {
public:
    explicit OfferWallBalances(Database& db);

    int64_t Get(const std::string& uid);
    void Set(const std::string& uid, int64_t balance);
    // Takes `amount` off the balance; false (nothing changed) when it holds
    // less.
    bool Spend(const std::string& uid, int64_t amount);

private:
    Database& m_db;
};

} // namespace backend
