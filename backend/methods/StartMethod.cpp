/*
 * Refreshes the account's visit data at the start of the main scene, issues a secret if the
 * account has none, and then builds the reply from the PVP standing and the untaken mail.
 */
#include "backend/methods/StartMethod.h"

#include "backend/AccountSecrets.h"
#include "backend/AccountStore.h"
#include "backend/JsonFields.h"
#include "backend/MailStore.h"
#include "backend/pvp/PvpStartInfo.h"

namespace backend {

nlohmann::json StartMethod::Handle(RequestContext& ctx)
{
    Account& account = *ctx.account;
    // `account` refers to the context's own record, so the old values must be copied before the
    // assignments below for the comparison to work.
    const Account before = account;
    const auto& req = ctx.request;
    // A field that cannot be read keeps its stored value instead of being reset.
    account.platform = JsonFields::Text(req, "platform", 32).value_or(account.platform);
    account.majorVer = JsonFields::IntIn(req, "major_ver", 0, 1'000'000).value_or(account.majorVer);
    account.minorVer = JsonFields::IntIn(req, "minor_ver", 0, 1'000'000).value_or(account.minorVer);
    account.lastSeen = ctx.now;
    // A repeated start within the same second changes nothing: no write.
    if (account.platform != before.platform || account.majorVer != before.majorVer ||
        account.minorVer != before.minorVer || account.lastSeen != before.lastSeen)
        AccountStore(ctx.db).UpdateVisit(account);
    // Accounts made before secrets existed get one from their own device.
    if (account.secretHash.empty())
        ctx.issuedSecret = AccountSecrets::Issue(ctx.db, account.uid, &account);
    // The reply's method name is "startstart", not the "start" of the request.
    nlohmann::json reply = {{"method", "startstart"}, {"result", 1}};
    PvpStartInfo::Add(ctx.db, ctx.now, account.uid, reply);
    reply["msgs"] = MailStore::ListJson(MailStore(ctx.db, ctx.now).Untaken(account.uid));
    return reply;
}

} // namespace backend
