// Requests of the idle economy: "auto_quest" and "reward_daily_quest". Their
// replies belong to the quests and the daily quests
// (economy/ZUQuestReplies, economy/ZUDailyQuestReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

// CallAutoQuest spends dia, so its argument becomes "use_dia" and the request goes through
// CallLambda after a redacted debug log. The two reward requests grant dia instead: they pass a
// cost of 0 with the amount as "add_dia", and go through QueueLambda.
bool ZULambdaAPI::CallAutoQuest(int diaCost)
{
    Json req = NewRequest("auto_quest");
    PreProcessForDia(req, diaCost, 0);
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallAutoQuest : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}

bool ZULambdaAPI::CallRewardDailyQuest(int dia, int gold, int honor)
{
    Json req = NewRequest("reward_daily_quest");
    PreProcessForDia(req, 0, dia);
    // Gold and honor are plain fields beside the dia fields; nothing is credited locally here.
    req["add_gold"] = gold;
    req["add_honor"] = honor;
    return QueueLambda(AWS_FUNC_START, req.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool ZULambdaAPI::CallDailyDiaReward(int addDia)
{
    Json req = NewRequest("daily_dia_reward");
    PreProcessForDia(req, 0, addDia);
    return QueueLambda(AWS_FUNC_START, req.dump(-1, ' ', false, Json::error_handler_t::replace));
}
