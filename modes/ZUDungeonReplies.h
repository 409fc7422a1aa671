#pragma once
// The replies the dungeons own: "search_dungeon_dia" (a paid search) and
// "full_dungeon_ticket" (a full set of tickets). The dia are reconciled
// first; only a reply that carries its method's key (the spending
// succeeded) changes anything here.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUDungeonReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponSearchDungeonDia(ZULambdaAPI& api, const Json& dict);
    static void ResponFullDungeonTicket(ZULambdaAPI& api, const Json& dict);
};
