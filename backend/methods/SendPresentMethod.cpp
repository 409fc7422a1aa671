/*
 * Records a present for a friend's Kakao id, at most one per sender and friend within the
 * interval. The request gives the friend and the sender's name, while the amount is fixed here. An
 * accepted present leaves a row in kakao_presents, which the next interval check reads, and a
 * ledger line.
 */
#include "backend/methods/SendPresentMethod.h"

#include <string>

#include "backend/Database.h"
#include "backend/DiaLedger.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"

namespace backend {

namespace {
constexpr const char* METHOD = "send_present_kk";

// A Kakao id is a decimal number; the client sends it as a number or text.
std::string FriendId(const nlohmann::json& request)
{
    // Text is tried first, then a positive integer. An empty result stands for every unusable id,
    // so the caller needs just one test.
    const auto asText = JsonFields::Text(request, "present_kakao_id", SendPresentMethod::MAX_KAKAO_ID_DIGITS);
    std::string id;
    if (asText)
        id = *asText;
    else if (const auto asInt = JsonFields::Int(request, "present_kakao_id"); asInt && *asInt > 0)
        id = std::to_string(*asInt);
    if (id.empty())
        return {};
    for (char c : id)
        if (c < '0' || c > '9')
            return {};
    return id;
}
} // namespace

void SendPresentMethod::Register(MethodRegistry& registry)
{
    registry.Add(MethodRegistry::START_NEW, METHOD, {METHOD, MethodAccess::ACCOUNT, Handle});
}

nlohmann::json SendPresentMethod::Handle(RequestContext& ctx)
{
    const std::string friendId = FriendId(ctx.request);
    const auto senderName = JsonFields::Text(ctx.request, "kakao_name", MAX_KAKAO_NAME_BYTES);
    if (friendId.empty() || !senderName)
        return Replies::Refused(METHOD, "wrong_friend");

    // The table is created on demand and must exist before the query below is prepared.
    ctx.db.Exec("CREATE TABLE IF NOT EXISTS kakao_presents(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                "uid TEXT NOT NULL, kakao_id TEXT NOT NULL, sender_name TEXT NOT NULL, amount INTEGER NOT NULL, "
                "sent_at INTEGER NOT NULL)");
    // MAX over no rows still returns one row, holding NULL, so the null test below is what lets a
    // first present through.
    auto last = ctx.db.Prepare("SELECT MAX(sent_at) FROM kakao_presents WHERE uid = ?1 AND kakao_id = ?2");
    last.Bind(1, ctx.account->uid).Bind(2, friendId);
    // A present sent at 1000 blocks the same pair until 87400; at exactly 87400 the next one is
    // accepted.
    if (last.Step() && !last.IsNull(0) && ctx.now < last.Int(0) + PRESENT_INTERVAL_SECONDS)
        return Replies::Refused(METHOD, "already_sent");

    auto insert = ctx.db.Prepare(
        "INSERT INTO kakao_presents(uid, kakao_id, sender_name, amount, sent_at) VALUES(?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, ctx.account->uid).Bind(2, friendId).Bind(3, *senderName).Bind(4, PRESENT_DIA).Bind(5, ctx.now);
    insert.Run();

    DiaLedgerRow row;
    row.uid = ctx.account->uid;
    row.at = ctx.now;
    row.method = METHOD;
    // The amount appears only in the trace, as in ":kk123+50", because the sender's balance does
    // not change.
    row.diaTrace = ":kk" + friendId + "+" + std::to_string(PRESENT_DIA);
    row.result = 1;
    row.serverDiaAfter = ctx.account->serverDia;
    DiaLedger(ctx.db).Write(row);
    return {{"method", METHOD},
            {"result", 1},
            {"present_dia", PRESENT_DIA},
            {"next_present_utc", ctx.now + PRESENT_INTERVAL_SECONDS}};
}

} // namespace backend
