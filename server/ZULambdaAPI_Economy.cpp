// Requests of the idle economy: "auto_quest". Its reply belongs to the quests
// (economy/ZUQuestReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

bool ZULambdaAPI::CallAutoQuest(int diaCost)
{
    Json req = NewRequest("auto_quest");
    PreProcessForDia(req, diaCost, 0);
    const std::string json = req.dump(-1, ' ', false, Json::error_handler_t::replace);
    spdlog::debug("--------- CallAutoQuest : {}", engine::json::redact_json(json));
    return CallLambda(AWS_FUNC_START, json);
}
