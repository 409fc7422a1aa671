/*
 * Grants the attendance gift the client drew. The request must spend nothing and name a listed
 * gift, and the dia ledger must show no recent grant before DiaExchange credits it.
 */
#include "backend/methods/DailyDiaRewardMethod.h"

#include "backend/Database.h"
#include "backend/DiaFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>

namespace backend {

namespace {
constexpr const char* REPLY = "daily_dia_reward";

bool GrantedInPeriod(Database& db, const std::string& uid, int64_t now)
{
    // Only successful rows count, so a refusal does not restart the wait. A gift at second 1000
    // blocks others through 22614; at 22615 the next may pass.
    auto count = db.Prepare("SELECT COUNT(*) FROM dia_ledger WHERE uid = ?1 AND at > ?2 AND method = ?3 AND result = 1");
    count.Bind(1, uid).Bind(2, now - DailyDiaRewardMethod::PERIOD_SECONDS).Bind(3, REPLY);
    return count.Step() && count.Int(0) > 0;
}
} // namespace

nlohmann::json DailyDiaRewardMethod::Handle(RequestContext& ctx)
{
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields || fields->useDia != 0)
        return Replies::Refused(REPLY, "bad_request");
    if (std::find(GIFTS.begin(), GIFTS.end(), fields->addDia) == GIFTS.end())
        return Replies::Refused(REPLY, "wrong_grant");
    if (GrantedInPeriod(ctx.db, ctx.account->uid, ctx.now))
        return Replies::Refused(REPLY, "grant_limit");
    const int64_t dia = fields->addDia;
    // The price is zero and the gift goes in as the amount to add.
    return DiaExchange::Run(ctx, REPLY, 0, dia, [&](nlohmann::json& reply) { reply["add_dia"] = dia; });
}

} // namespace backend
