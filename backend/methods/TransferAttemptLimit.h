#pragma once
// Caps failed code lookups per client, so nobody finds codes by trying many:
// the device a "load" names, the account a "load_used" or "load_rebirth"
// comes from (proven by its secret), the account typing a coupon. A client
// at its cap is refused until its old failures age out; nobody else is.
//
// Made-up devices and free accounts are cheap, so the per-client cap alone
// does not bound an attacker. Instead of a global cap, which would lock every
// real player out once strangers reach it, failed transfer lookups beyond
// SLOWDOWN_AFTER in the window are answered late (the HTTP server holds the
// reply, see BackendReply::delay): a correct code is never slowed or refused.
// Coupon failures count per account only, in their own table.
#include <chrono>
#include <cstdint>
#include <string>

namespace backend {

class Database;

class TransferAttemptLimit {
public:
    enum class Scope { CODES, COUPONS };

    static constexpr int64_t MAX_FAILURES = 10;
    static constexpr int64_t SLOWDOWN_AFTER = 200;
    static constexpr int64_t WINDOW_SECONDS = 3600;
    static constexpr std::chrono::milliseconds SLOWDOWN_DELAY{1000};

    static std::string DeviceClient(const std::string& did) { return "did:" + did; }
    static std::string AccountClient(const std::string& uid) { return "uid:" + uid; }

    TransferAttemptLimit(Database& db, int64_t now, Scope scope = Scope::CODES)
        : m_db(db), m_now(now), m_scope(scope)
    {
    }

    // The client's own cap is reached.
    bool Exhausted(const std::string& client);
    // So many failures of all clients in the window that misses are slowed.
    bool SlowingDown();
    // Records one failure and drops every failure older than the window.
    void RecordFailure(const std::string& client);

private:
    const char* Table() const;

    Database& m_db;
    int64_t m_now;
    Scope m_scope;
};

} // namespace backend
