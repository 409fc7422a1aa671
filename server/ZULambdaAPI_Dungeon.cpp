// Requests of the dungeons: "search_dungeon_dia" and "full_dungeon_ticket".
// Their replies belong to the dungeons (modes/ZUDungeonReplies).
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

namespace {

// Both dungeon requests spend dia: each takes its cost, lets PreProcessForDia add the cost and
// balance fields, and passes the finished JSON to this shared helper. The helper logs a redacted
// copy, sends the full text through CallLambda and returns its result; the method name it receives
// serves the log line alone.
bool CallDungeonDia(ZULambdaAPI& api, const char* method, const ZULambdaAPI::Json& req)
{
    const std::string json = req.dump(-1, ' ', false, ZULambdaAPI::Json::error_handler_t::replace);
    spdlog::debug("--------- {} : {}", method, engine::json::redact_json(json));
    return api.CallLambda(ZULambdaAPI::AWS_FUNC_START, json);
}

} // namespace

bool ZULambdaAPI::CallSearchDungeonDia(int diaCost)
{
    Json req = NewRequest("search_dungeon_dia");
    PreProcessForDia(req, diaCost, 0);
    return CallDungeonDia(*this, "CallSearchDungeonDia", req);
}

bool ZULambdaAPI::CallFullDungeonTicket(int diaCost)
{
    Json req = NewRequest("full_dungeon_ticket");
    PreProcessForDia(req, diaCost, 0);
    return CallDungeonDia(*this, "CallFullDungeonTicket", req);
}
