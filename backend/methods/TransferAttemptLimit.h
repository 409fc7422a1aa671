#pragma once
// Caps failed code lookups, so codes cannot be found by trying many: per
// client (the device a "load" names, else the secret the caller presents)
// and, since a client can name a fresh device for every guess, for all
// clients together. Once a cap is reached the lookups it covers are refused
// until old failures age out. The code's own holder is never limited (see
// TransferLookup).
#include <cstdint>
#include <string>

namespace backend {

class Database;

class TransferAttemptLimit {
public:
    static constexpr int64_t MAX_FAILURES = 10;
    static constexpr int64_t MAX_GLOBAL_FAILURES = 200;
    static constexpr int64_t WINDOW_SECONDS = 3600;

    static std::string DeviceClient(const std::string& did) { return "did:" + did; }
    // The lookups that name no device: keyed on the presented secret, or
    // one shared client without one.
    static std::string CallerClient(const std::string& presentedSecret);
    static constexpr const char* ANONYMOUS_CLIENT = "anonymous";

    TransferAttemptLimit(Database& db, int64_t now) : m_db(db), m_now(now) {}

    // The client's own cap or the global one is reached.
    bool Exhausted(const std::string& client);
    // Records one failure and drops every failure older than the window.
    void RecordFailure(const std::string& client);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend
