#pragma once
// The stand-in for the game's four cloud functions. One entry point takes a
// function name, the request's JSON text and the caller's account secret,
// and returns the reply's JSON text with any new secret for the caller; the
// in-process transport and the HTTP server both call it. Every request runs
// in one SQLite transaction. Writing requests from several threads are
// served one at a time; requests that usually only read run side by side on
// reading connections (WAL) and move to the writer when they must write.
// Parsing and reply writing happen outside the lock.
#include "backend/GameDataFile.h"
#include "backend/MethodRegistry.h"
#include "backend/TransferCodes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;

struct BackendOptions {
    // A file path, or ":memory:" for a private database.
    std::string databasePath = ":memory:";
    // The server's clock in Unix UTC seconds; the system clock when empty.
    std::function<int64_t()> now;
    // The game's built data file; the build's own by default.
    std::string dataFilePath = GameDataFile::DefaultPath();
};

struct BackendReply {
    std::string json;
    // A new account secret the caller must keep and present from now on;
    // empty when none was issued.
    std::string accountSecret;
};

class Backend {
public:
    static constexpr size_t MAX_REQUEST_BYTES = 1 << 20;

    explicit Backend(BackendOptions options);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Never throws: unreadable requests, unknown functions or methods and
    // internal failures get an error reply. A request naming an account must
    // present that account's secret, else it gets the device-mismatch reply.
    BackendReply Serve(const std::string& function, const std::string& requestJson,
                       const std::string& accountSecret);
    // Serve without a secret, keeping only the reply text.
    std::string Handle(const std::string& function, const std::string& requestJson);
    bool IsKnownFunction(const std::string& function) const;

    // Administrator switches, effective for the next request.
    void SetServerRepair(bool on);
    // False when there is no such account.
    bool SetBanned(const std::string& uid, bool banned);
    // "MAJOR.MINOR", or empty to clear; false when the text is not a version.
    bool SetUpdateMustBelow(const std::string& version);
    bool SetUpdateNeedBelow(const std::string& version);
    // The account's offer-wall currency, as the offer-wall service would
    // credit it; false when there is no such account or the balance is negative.
    bool SetOfferWallBalance(const std::string& uid, int64_t balance);
    // Fresh rebirth codes for the account's kept rebirth saves, newest first;
    // codes issued before for them end. The server keeps only their hashes,
    // so this is the one moment a code can be read.
    std::vector<IssuedRebirthCode> IssueRebirthCodes(const std::string& uid);

private:
    bool SetVersionSetting(const char* key, const std::string& version);
    nlohmann::json Dispatch(const MethodEntry& entry, RequestContext& ctx);
    // The reply when the request could be served by reading alone.
    std::optional<nlohmann::json> ServeReading(const MethodEntry& entry, RequestContext& ctx);
    std::unique_ptr<Database> TakeReader();
    void ReturnReader(std::unique_ptr<Database> reader);

    std::mutex m_mutex;
    std::unique_ptr<Database> m_db;
    // Empty for a private in-memory database, which no second connection sees.
    std::string m_readerPath;
    std::mutex m_readersMutex;
    std::vector<std::unique_ptr<Database>> m_idleReaders;
    MethodRegistry m_methods;
    std::function<int64_t()> m_now;
    std::unique_ptr<GameDataFile> m_data;
};

} // namespace backend
