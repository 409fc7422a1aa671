/*
 * Checks a request, finds its registered method and runs it in one database transaction. Serve
 * tries a method marked readsFirst on a pooled read-only connection, and runs it again on the
 * single writing connection when it turns out to need a write. Both paths go through Dispatch,
 * which settles repair mode, the account, its proof and its ban before an account method's handler
 * runs. Writing requests and the administrator calls share m_mutex, so they take turns on m_db.
 */
#include "backend/Backend.h"

#include "backend/AccountSecrets.h"
#include "backend/AccountStore.h"
#include "backend/Database.h"
#include "backend/DatabaseError.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/SettingsStore.h"
#include "backend/Transaction.h"
#include "backend/VersionPolicy.h"
#include "backend/WalCheckpointer.h"
#include "backend/methods/AccountMethods.h"
#include "backend/methods/CollectionMethods.h"
#include "backend/methods/CouponMethods.h"
#include "backend/methods/DiaMethods.h"
#include "backend/methods/OfferWallBalances.h"
#include "backend/methods/OfferWallMethods.h"
#include "backend/methods/SellMinionMethod.h"
#include "backend/methods/SendPresentMethod.h"
#include "backend/methods/MailMethods.h"
#include "backend/methods/RelicShopMethods.h"
#include "backend/methods/TransferMethods.h"
#include "backend/pvp/PvpService.h"
#include "backend/methods/ShopMethods.h"

#include <chrono>
#include <spdlog/spdlog.h>

namespace backend {

namespace {
int64_t SystemNow()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string Dump(const nlohmann::json& reply)
{
    // By default dump throws on text that is not valid UTF-8. Replacing the bad bytes keeps Serve
    // from throwing, since it calls this outside its try block too.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

constexpr size_t MAX_METHOD_BYTES = 64;
constexpr size_t MAX_UID_BYTES = 64;
constexpr size_t MAX_DID_BYTES = 256;
} // namespace

Backend::Backend(BackendOptions options)
    : m_db(std::make_unique<Database>(options.databasePath)), m_now(std::move(options.now)),
      m_data(std::make_unique<GameDataFile>(options.dataFilePath))
{
    // Calling an empty std::function throws, so the clock is filled in before a request can use
    // it.
    if (!m_now)
        m_now = SystemNow;
    const std::string& path = options.databasePath;
    // Only a plain file gets reading connections and a checkpointer. A second connection to
    // ":memory:" would open another, empty database, and a path starting with "file:" is kept to
    // the writer as well. While m_readerPath stays empty, Serve sends every request to m_db.
    if (!path.empty() && path != ":memory:" && path.rfind("file:", 0) != 0) {
        m_readerPath = path;
        m_checkpointer = std::make_unique<WalCheckpointer>(*m_db, path);
    }
    AccountMethods::Register(m_methods);
    DiaMethods::Register(m_methods);
    TransferMethods::Register(m_methods);
    OfferWallMethods::Register(m_methods);
    SendPresentMethod::Register(m_methods);
    MailMethods::Register(m_methods);
    CouponMethods::Register(m_methods);
    SellMinionMethod::Register(m_methods);
    CollectionMethods::Register(m_methods);
    PvpService::Register(m_methods, options.pvpCatalogue ? options.pvpCatalogue
                                                        : std::make_shared<const PvpCatalogue>(PvpCatalogue::Default()));
    ShopMethods::Register(m_methods, options.acceptStorePurchases);
    RelicShopMethods::Register(m_methods);
}

// Defined here, where Database is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
Backend::~Backend() = default;

bool Backend::IsKnownFunction(const std::string& function) const { return m_methods.HasFunction(function); }

std::string Backend::Handle(const std::string& function, const std::string& requestJson)
{
    // A secret issued during the call is dropped with the rest of the reply, so a caller that must
    // keep it uses Serve.
    return Serve(function, requestJson, {}).json;
}

BackendReply Backend::Serve(const std::string& function, const std::string& requestJson,
                            const std::string& accountSecret)
{
    // Tested before parsing, so an oversized text costs no parse. Exactly 1048576 bytes still
    // pass.
    if (requestJson.size() > MAX_REQUEST_BYTES)
        return {Dump(Replies::Error("too_large", "request too large")), {}};
    // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so
    // it gets the same reply as an array or a bare number.
    const auto request = nlohmann::json::parse(requestJson, nullptr, false);
    if (!request.is_object())
        return {Dump(Replies::Error("bad_request", "request is not a JSON object")), {}};
    const auto method = JsonFields::Text(request, "method", MAX_METHOD_BYTES);
    if (!method)
        return {Dump(Replies::Error("bad_request", "request has no method")), {}};
    if (!m_methods.HasFunction(function))
        return {Dump(Replies::Error("unknown_function", "unknown function")), {}};
    const MethodEntry* entry = m_methods.Find(function, *method);
    if (!entry)
        return {Dump(Replies::Error("unknown_method", "unknown method")), {}};

    nlohmann::json reply;
    std::string issued;
    std::chrono::milliseconds delay{0};
    try {
        // Read once, so a request that moves from the reader to the writer sees the same time in
        // both runs.
        const int64_t now = m_now();
        std::optional<nlohmann::json> read;
        if (entry->readsFirst && !m_readerPath.empty()) {
            auto reader = TakeReader();
            RequestContext ctx{*reader, request, function, *method, now, std::nullopt, accountSecret, {}};
            ctx.data = m_data.get();
            read = ServeReading(*entry, ctx);
            // Reached only when ServeReading did not throw. After an exception the unique_ptr
            // closes the connection instead, so a failed one does not go back to the pool.
            ReturnReader(std::move(reader));
            delay = ctx.replyDelay;
        }
        if (read) {
            reply = std::move(*read);
        } else {
            // The lock is taken before the transaction and so released after it, which keeps two
            // writers from overlapping on m_db. The context is built anew, so nothing the
            // abandoned read attempt put in its own context carries over.
            std::lock_guard lock(m_mutex);
            Transaction tx(*m_db);
            RequestContext ctx{*m_db, request, function, *method, now, std::nullopt, accountSecret, {}};
            ctx.data = m_data.get();
            reply = Dispatch(*entry, ctx);
            // Committing comes before the secret is taken out. If the commit throws, the caller
            // gets an internal error and no secret that the database did not keep.
            tx.Commit();
            issued = std::move(ctx.issuedSecret);
            delay = ctx.replyDelay;
        }
    } catch (const std::exception& e) {
        // The message names the failure, never the request or its secret.
        spdlog::error("backend: {} failed: {}", *method, e.what());
        return {Dump(Replies::Error("internal_error", "internal error")), {}};
    }
    return {Dump(reply), std::move(issued), delay};
}

std::optional<nlohmann::json> Backend::ServeReading(const MethodEntry& entry, RequestContext& ctx)
{
    try {
        Transaction tx(ctx.db, Transaction::Mode::READ);
        nlohmann::json reply = Dispatch(entry, ctx);
        tx.Commit();
        return reply;
    } catch (const DatabaseError& e) {
        // This error means the handler tried to write on a reading connection, and the empty
        // result tells Serve to start over on the writer. A readsFirst handler can therefore run
        // twice for one request, so before its first write it must do nothing that a second run
        // would repeat outside the database. Other database errors go on to Serve.
        if (e.IsReadOnly())
            return std::nullopt;
        throw;
    }
}

std::unique_ptr<Database> Backend::TakeReader()
{
    {
        std::lock_guard lock(m_readersMutex);
        if (!m_idleReaders.empty()) {
            auto reader = std::move(m_idleReaders.back());
            m_idleReaders.pop_back();
            return reader;
        }
    }
    // Opened outside the lock, so other requests can use the pool meanwhile. The pool grows to the
    // highest number of reads at one time: three at once on an empty pool open three connections,
    // and all three are kept if they succeed.
    return std::make_unique<Database>(m_readerPath, Database::Access::READ_ONLY);
}

void Backend::ReturnReader(std::unique_ptr<Database> reader)
{
    std::lock_guard lock(m_readersMutex);
    m_idleReaders.push_back(std::move(reader));
}

nlohmann::json Backend::Dispatch(const MethodEntry& entry, RequestContext& ctx)
{
    // Repair mode comes first, so it also answers the OPEN methods, which need no account.
    if (SettingsStore(ctx.db).ServerRepair())
        return Replies::ServerRepair(entry.replyMethod);
    if (entry.access == MethodAccess::OPEN)
        return entry.handler(ctx);
    const auto uid = JsonFields::Text(ctx.request, "uid", MAX_UID_BYTES);
    if (!uid)
        return Replies::Refused(entry.replyMethod, "bad_request");
    // Loaded inside the transaction the handler runs in, so the handler can build on these values
    // when it writes.
    ctx.account = AccountStore(ctx.db).Find(*uid);
    if (!ctx.account)
        return Replies::NoUser();
    // The client already handles a device mismatch: the same answer for a
    // request that does not prove it comes from the account's device.
    const auto did = JsonFields::Text(ctx.request, "did", MAX_DID_BYTES);
    // A missing did only rules out the second way of proof. For example, an account without a
    // secret passes with its bound did on a method that issues one, and the same request to
    // another method is refused.
    const bool proven = AccountSecrets::Admits(*ctx.account, ctx.presentedSecret) ||
                        (entry.issuesSecret && did && AccountSecrets::AdmitsUnsecured(*ctx.account, *did));
    if (!proven)
        return Replies::NotMatchingDid(ctx.account->dmodel);
    // Tested after the proof, so a caller who knows only the uid gets the mismatch reply and does
    // not learn of the ban.
    if (ctx.account->banned)
        return Replies::Blocked(entry.replyMethod);
    // These methods want the bound device as well as the proof: the right secret sent with another
    // did still gets the mismatch reply.
    if (entry.access == MethodAccess::ACCOUNT_ON_DEVICE) {
        if (!did)
            return Replies::Refused(entry.replyMethod, "bad_request");
        if (*did != ctx.account->did)
            return Replies::NotMatchingDid(ctx.account->dmodel);
    }
    return entry.handler(ctx);
}

void Backend::SetServerRepair(bool on)
{
    std::lock_guard lock(m_mutex);
    SettingsStore(*m_db).Set(SettingsStore::KEY_SERVER_REPAIR, on ? "1" : "0");
}

bool Backend::SetBanned(const std::string& uid, bool banned)
{
    std::lock_guard lock(m_mutex);
    return AccountStore(*m_db).SetBanned(uid, banned);
}

bool Backend::SetOfferWallBalance(const std::string& uid, int64_t balance)
{
    std::lock_guard lock(m_mutex);
    // The lock is already held, so no request on the writer can change the account between this
    // lookup and the write. A balance of 0 is accepted.
    if (balance < 0 || !AccountStore(*m_db).Find(uid))
        return false;
    Transaction tx(*m_db);
    OfferWallBalances(*m_db).Set(uid, balance);
    tx.Commit();
    return true;
}

std::vector<IssuedRebirthCode> Backend::IssueRebirthCodes(const std::string& uid)
{
    std::lock_guard lock(m_mutex);
    // New codes and the end of the old ones are committed together, and the codes are returned
    // only after that.
    Transaction tx(*m_db);
    auto issued = TransferCodes(*m_db, m_now()).IssueRebirthCodes(uid);
    tx.Commit();
    return issued;
}

bool Backend::SetVersionSetting(const char* key, const std::string& version)
{
    std::lock_guard lock(m_mutex);
    SettingsStore settings(*m_db);
    // Empty text means "clear", so it is handled before the parse. A text that fails to parse
    // leaves the earlier setting in place.
    if (version.empty()) {
        settings.Erase(key);
        return true;
    }
    if (!AppVersion::Parse(version))
        return false;
    settings.Set(key, version);
    return true;
}

bool Backend::SetUpdateMustBelow(const std::string& version)
{
    return SetVersionSetting(SettingsStore::KEY_UPDATE_MUST_BELOW, version);
}

bool Backend::SetUpdateNeedBelow(const std::string& version)
{
    return SetVersionSetting(SettingsStore::KEY_UPDATE_NEED_BELOW, version);
}

} // namespace backend
