#pragma once
// The reply the quests own: "auto_quest", the server's verdict on a dia
// automation. The dia are reconciled first; only a reply that carries the
// gate key "auto_quest" (the spending succeeded) automates the next quest.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUQuestReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponseAutoQuest(ZULambdaAPI& api, const Json& dict);
};
