/*
 * Turns the server's replies to the two dia purchases of the dungeons into calls on the dungeon
 * controller; both handlers go through Confirmed, which hands out a controller only when SynchDia
 * accepts the reply and the purchase's key is in it.
 */
#include "modes/ZUDungeonReplies.h"

#include <spdlog/spdlog.h>

#include "modes/ZUDungeonController.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyRegistry.h"

namespace js = engine::json;

namespace {

// Each string serves twice, as the name Register files the handler under and as the key Confirmed
// looks for in the reply, so one edit changes both.
constexpr const char* SEARCH = "search_dungeon_dia";
constexpr const char* FULL_TICKET = "full_dungeon_ticket";

// The controller for a confirmed reply, or null.
ZUDungeonController* Confirmed(ZULambdaAPI& api, const js::Json& dict, const char* key)
{
    // A refused spending has shown its popup; it carries no gate key.
    if (!api.SynchDia(dict) || !js::has(dict, key))
        return nullptr;
    ZUDungeonController* dungeons = ZUDungeonController::Find();
    if (!dungeons)
        spdlog::error("ZUDungeonReplies: a \"{}\" reply without a dungeon controller", key);
    return dungeons;
}

} // namespace

void ZUDungeonReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add(SEARCH, &ZUDungeonReplies::ResponSearchDungeonDia);
    replies.Add(FULL_TICKET, &ZUDungeonReplies::ResponFullDungeonTicket);
}

void ZUDungeonReplies::ResponSearchDungeonDia(ZULambdaAPI& api, const Json& dict)
{
    if (ZUDungeonController* dungeons = Confirmed(api, dict, SEARCH))
        dungeons->ResponSearchDungeonDia();
}

void ZUDungeonReplies::ResponFullDungeonTicket(ZULambdaAPI& api, const Json& dict)
{
    if (ZUDungeonController* dungeons = Confirmed(api, dict, FULL_TICKET))
        dungeons->ResponFullDungeonTicket();
}
