/*
 * Routes the attendance reply: a failed dia reconciliation or a missing add_dia ends it before the
 * box controller is reached.
 */
#include "economy/BoxReplies.h"

#include "economy/BoxController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"

namespace js = engine::json;

void BoxReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("daily_dia_reward", &BoxReplies::ResponseDailyDiaReward);
}

void BoxReplies::ResponseDailyDiaReward(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict) || !js::has(dict, "add_dia"))
        return;
    // An add_dia that yields no integer is passed on as 0.
    if (BoxController* boxes = engine::find_first<BoxController>())
        boxes->ResponseDailyDiaReward(ZUReplyFields::Int(dict, "add_dia").value_or(0));
}
