#include "backend/methods/StartRebirthMethod.h"

#include "backend/Backend.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/SaveDataCheck.h"
#include "backend/SaveStage.h"
#include "backend/methods/DiaExchange.h"
#include "backend/methods/RebirthSaves.h"
#include "backend/ShopPurchases.h"
#include "data/RebirthMedals.h"
#include "data/ShopCatalogue.h"

#include <cstdint>
#include <limits>

namespace backend {

namespace {
constexpr const char* REPLY = "start_rebirth";
constexpr int64_t INT32_TOP = std::numeric_limits<int32_t>::max();
constexpr size_t MAX_DID_BYTES = 256;
constexpr int64_t MIN_STAGE = 30;

// The medals this rebirth earns by the server's own records: the stage's
// reward and the bonus of the medal-buff purchases it sold, twice for a
// double rebirth; the first rebirth (the tutorial's) asks a fixed amount.
bool RewardMatches(RequestContext& ctx, int64_t stage, int64_t reward, bool isDouble)
{
    const std::string& uid = ctx.account->uid;
    if (!isDouble && reward == StartRebirthMethod::FIRST_REBIRTH_MEDALS && !RebirthSaves(ctx.db).Any(uid))
        return true;
    const int64_t bought = ShopPurchases(ctx.db, ctx.now).Count(uid, static_cast<int64_t>(SHOP_INDEX::BUFF_MEDAL));
    const auto medals = RebirthMedals::For(static_cast<int32_t>(stage), static_cast<int32_t>(std::min(bought, INT32_TOP)));
    return reward == RebirthMedals::Asked(medals, isDouble);
}
} // namespace

nlohmann::json StartRebirthMethod::Handle(RequestContext& ctx)
{
    const auto& req = ctx.request;
    const auto isDouble = JsonFields::Bool(req, "isDouble");
    const auto stage = JsonFields::IntIn(req, "stage", 0, INT32_TOP);
    const auto reward = JsonFields::IntIn(req, "reward", 0, INT32_TOP);
    const auto levBuffMedal = JsonFields::IntIn(req, "levBuffMedal", 0, INT32_TOP);
    const auto maxReinforce = JsonFields::IntIn(req, "maxReinforce", 0, INT32_TOP);
    const auto maxLev = JsonFields::IntIn(req, "maxLev", 0, INT32_TOP);
    if (!isDouble || !stage || !reward || !levBuffMedal || !maxReinforce || !maxLev)
        return Replies::Refused(REPLY, "bad_request");
    const auto data = JsonFields::Text(req, "data", Backend::MAX_REQUEST_BYTES);
    const auto ver = JsonFields::Int(req, "ver");
    if (!data || !SaveDataCheck::IsSound(*data, ver))
        return Replies::Refused(REPLY, "wrong_data");

    Account& account = *ctx.account;
    // Only the double rebirth carries the dia fields; a device named anyway
    // must still be the bound one.
    if (JsonFields::Has(req, "did")) {
        const auto did = JsonFields::Text(req, "did", MAX_DID_BYTES);
        if (!did)
            return Replies::Refused(REPLY, "bad_request");
        if (*did != account.did)
            return Replies::NotMatchingDid(account.dmodel);
    }

    // The stage is the one of the save the server keeps for this rebirth
    // (and hands back for a rebirth code): the account's own save, at least
    // as far as the stage claimed.
    const auto held = SaveStage::Read(*data);
    if (!held || held->uid != account.uid)
        return Replies::Refused(REPLY, "wrong_data");
    if (*stage > held->stage)
        return Replies::Refused(REPLY, "wrong_stage");
    if (*stage < MIN_STAGE)
        return Replies::Refused(REPLY, "too_early");
    if (!RewardMatches(ctx, *stage, *reward, *isDouble))
        return Replies::Refused(REPLY, "wrong_reward");

    const RebirthRecord record{account.uid, ctx.now, *stage, *reward, *isDouble, *levBuffMedal,
                               *maxReinforce, *maxLev, *data, *ver};
    const auto accept = [&](nlohmann::json& reply) {
        RebirthSaves(ctx.db).Add(record);
        reply["reward"] = *reward;
    };
    if (*isDouble)
        return DiaExchange::Run(ctx, REPLY, DOUBLE_PRICE, 0, accept);
    nlohmann::json reply = {{"method", REPLY}, {"result", 1}};
    accept(reply);
    return reply;
}

} // namespace backend
