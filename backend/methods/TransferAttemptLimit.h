#pragma once
// Caps failed code lookups per client, so codes cannot be found by trying
// many: after MAX_FAILURES failures within WINDOW_SECONDS every lookup from
// that client is refused, a right code included, until old failures age out.
#include <cstdint>
#include <string>

namespace backend {

class Database;

class TransferAttemptLimit {
public:
    static constexpr int64_t MAX_FAILURES = 10;
    static constexpr int64_t WINDOW_SECONDS = 3600;

    // "load" names its device; the other lookups carry none and share one
    // client.
    static std::string DeviceClient(const std::string& did) { return "did:" + did; }
    static constexpr const char* ANONYMOUS_CLIENT = "anonymous";

    TransferAttemptLimit(Database& db, int64_t now) : m_db(db), m_now(now) {}

    bool Exhausted(const std::string& client);
    void RecordFailure(const std::string& client);

private:
    Database& m_db;
    int64_t m_now;
};

} // namespace backend
