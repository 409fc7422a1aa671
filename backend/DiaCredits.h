#pragma once
// Dia a request has already added to the account's count, waiting for the
// client's confirming dia request. The confirmation consumes a credit of the
// same source and amount and adds nothing more; without one it is refused.
// Every call runs inside the caller's transaction.
#include <cstdint>
#include <string>

namespace backend {

class Database;

class DiaCredits {
public:
    static constexpr const char* SOURCE_MAIL = "mail";
    static constexpr const char* SOURCE_COUPON = "coupon";
    static constexpr const char* SOURCE_PVP_WIN = "pvp_win";
    static constexpr const char* SOURCE_SHOP = "shop";

    DiaCredits(Database& db, int64_t now) : m_db(db), m_now(now) {}

    void Add(const std::string& uid, const std::string& source, int64_t amount);
    // True when an unconsumed credit of that source and amount exists.
    bool Has(const std::string& uid, const std::string& source, int64_t amount);
    // Consumes the oldest such credit; false when there is none.
    bool Consume(const std::string& uid, const std::string& source, int64_t amount);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend
