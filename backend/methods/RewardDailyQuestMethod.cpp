/*
 * Grants the reward of a finished daily quest after three checks in turn: the amounts must be
 * readable and in range, must fit the tier table, and must not exceed the grant limit of the
 * window. Only the diamonds are passed to DiaExchange as an amount; gold and honor are just
 * echoed.
 */
#include "backend/methods/RewardDailyQuestMethod.h"

#include "backend/Database.h"
#include "backend/DiaFields.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>

namespace backend {

namespace {
constexpr const char* REPLY = "reward_daily_quest";
constexpr int64_t MAX_AMOUNT = 1'000'000;

template <class Column>
bool In(const Column& column, int64_t value)
{
    return std::find(column.begin(), column.end(), value) != column.end();
}

// Successful grants of this method within the window before `now`.
int64_t GrantsInWindow(Database& db, const std::string& uid, int64_t now)
{
    // The lower bound is exclusive, so a grant exactly 28800 seconds old no longer counts. Rows
    // are matched by REPLY, so changing that name would restart the count.
    auto count = db.Prepare("SELECT COUNT(*) FROM dia_ledger WHERE uid = ?1 AND at > ?2 AND method = ?3 AND result = 1");
    count.Bind(1, uid).Bind(2, now - RewardDailyQuestMethod::WINDOW_SECONDS).Bind(3, REPLY);
    return count.Step() ? count.Int(0) : 0;
}
} // namespace

bool RewardDailyQuestMethod::IsQuestReward(int64_t dia, int64_t gold, int64_t honor)
{
    // All three amounts must fit one tier, but may sit in different columns: 100, 700 and honor
    // 150 pass on the fifth tier.
    for (const Tier& tier : TIERS) {
        const bool honorFits = tier.paysHonor ? In(tier.dia, honor) : honor == 0;
        if (In(tier.dia, dia) && In(tier.gold, gold) && honorFits)
            return true;
    }
    return false;
}

nlohmann::json RewardDailyQuestMethod::Handle(RequestContext& ctx)
{
    const auto fields = DiaFields::Read(ctx.request);
    const auto gold = JsonFields::IntIn(ctx.request, "add_gold", 0, MAX_AMOUNT);
    const auto honor = JsonFields::IntIn(ctx.request, "add_honor", 0, MAX_AMOUNT);
    if (!fields || !gold || !honor || fields->useDia != 0)
        return Replies::Refused(REPLY, "bad_request");
    if (!IsQuestReward(fields->addDia, *gold, *honor))
        return Replies::Refused(REPLY, "wrong_grant");
    if (GrantsInWindow(ctx.db, ctx.account->uid, ctx.now) >= MAX_PER_WINDOW)
        return Replies::Refused(REPLY, "grant_limit");
    const int64_t dia = fields->addDia;
    return DiaExchange::Run(ctx, REPLY, 0, dia, [&](nlohmann::json& reply) {
        reply["add_dia"] = dia;
        reply["add_gold"] = *gold;
        reply["add_honor"] = *honor;
    });
}

} // namespace backend
