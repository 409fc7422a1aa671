#include "backend/methods/StartFirstMethod.h"

#include "backend/AccountSecrets.h"
#include "backend/AccountStore.h"
#include "backend/DiaLedger.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/SecureRandom.h"
#include "backend/SettingsStore.h"
#include "backend/ShopTickets.h"
#include "backend/VersionPolicy.h"

namespace backend {

namespace {
constexpr const char* REPLY = "start_first";

std::optional<AppVersion> VersionSetting(SettingsStore& settings, const char* key)
{
    const auto text = settings.Get(key);
    return text ? AppVersion::Parse(*text) : std::nullopt;
}

Account NewAccount(AccountStore& accounts, const std::string& did, int64_t now)
{
    Account a;
    do {
        a.uid = SecureRandom::HexToken(16);
    } while (accounts.Find(a.uid));
    a.nickname = StartFirstMethod::DEFAULT_NICKNAME;
    a.did = did;
    a.createdAt = now;
    a.serverDia = StartFirstMethod::INITIAL_DIA;
    // Like a new local player: no tickets, the first one in an hour.
    a.shopMRefillEnd = now + ShopTickets::REFILL_SECONDS;
    a.shopRRefillEnd = now + ShopTickets::REFILL_SECONDS;
    a.gearSlotsMask = StartFirstMethod::INITIAL_GEAR_SLOTS;
    return a;
}
UpdateFlags Flags(Database& db, const AppVersion& version)
{
    SettingsStore settings(db);
    const VersionPolicy policy(VersionSetting(settings, SettingsStore::KEY_UPDATE_MUST_BELOW),
                               VersionSetting(settings, SettingsStore::KEY_UPDATE_NEED_BELOW));
    return policy.Evaluate(version);
}

// A known uid from a device that cannot prove it holds the account: the
// start-up reply is not dispatched by the client, so a refusal here would
// only show the unknown-error notice. The run goes on to "start", which
// answers the device mismatch; this reply reveals and changes nothing of the
// account.
nlohmann::json Unproven(RequestContext& ctx, int64_t utc)
{
    const UpdateFlags update = Flags(ctx.db, {JsonFields::IntIn(ctx.request, "major_ver", 0, 1'000'000).value_or(0),
                                              JsonFields::IntIn(ctx.request, "minor_ver", 0, 1'000'000).value_or(0)});
    return {{"method", REPLY},      {"result", 1},
            {"diff_utc", utc - ctx.now}, {"update_must", update.must},
            {"update_need", update.need}};
}
} // namespace

nlohmann::json StartFirstMethod::Handle(RequestContext& ctx)
{
    const auto& req = ctx.request;
    // A 32-bit count of seconds, as the client sends it; anything else would
    // overflow the clock difference.
    const auto utc = JsonFields::IntIn(req, "utc", 0, MAX_UTC);
    const auto uid = JsonFields::Text(req, "uid", 1024);
    const auto did = JsonFields::Text(req, "did", 256);
    if (!utc || !uid || !did || did->empty())
        return Replies::Refused(REPLY, "bad_request");

    AccountStore accounts(ctx.db);
    std::optional<Account> account;
    if (uid->size() <= 64)
        account = accounts.Find(*uid);
    if (account && !AccountSecrets::Admits(*account, ctx.presentedSecret) &&
        !AccountSecrets::AdmitsUnsecured(*account, *did))
        return Unproven(ctx, *utc);
    if (account && account->banned)
        return Replies::Blocked(REPLY);

    const bool registering = !account;
    if (registering) {
        account = NewAccount(accounts, *did, ctx.now);
        accounts.Insert(*account);
        DiaLedgerRow row;
        row.uid = account->uid;
        row.at = ctx.now;
        row.method = "regist";
        row.addDia = INITIAL_DIA;
        row.result = 1;
        row.serverDiaAfter = account->serverDia;
        DiaLedger(ctx.db).Write(row);
        ctx.issuedSecret = AccountSecrets::Issue(ctx.db, account->uid, &*account);
    }

    account->platform = JsonFields::Text(req, "platform", 32).value_or("");
    account->nation = JsonFields::Text(req, "nation", 8).value_or("00");
    account->majorVer = JsonFields::IntIn(req, "major_ver", 0, 1'000'000).value_or(0);
    account->minorVer = JsonFields::IntIn(req, "minor_ver", 0, 1'000'000).value_or(0);
    account->lastSeen = ctx.now;
    accounts.UpdateVisit(*account);
    if (ShopTickets::Refill(*account, ctx.now))
        accounts.UpdateShopTickets(*account);

    const UpdateFlags update = Flags(ctx.db, {account->majorVer, account->minorVer});

    nlohmann::json reply = {
        {"method", REPLY},
        {"result", 1},
        {"server_dia", account->serverDia},
        // The game clock is the device clock minus this difference.
        {"diff_utc", *utc - ctx.now},
        {"synch", true},
        {"t_shop_m", account->ticketsShopM},
        {"rtime_shop_m", ShopTickets::RemainingMinion(*account, ctx.now)},
        {"t_shop_r", account->ticketsShopR},
        {"rtime_shop_r", ShopTickets::RemainingRelic(*account, ctx.now)},
        {"update_must", update.must},
        {"update_need", update.need},
    };
    if (registering) {
        reply["regist"] = true;
        reply["uid"] = account->uid;
        reply["nickname"] = account->nickname;
    }
    return reply;
}

} // namespace backend
