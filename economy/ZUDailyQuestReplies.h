#pragma once
// The reply the daily quests own: "reward_daily_quest". The dia are
// reconciled first (the server grants the quest's diamonds); only a
// successful reply shows the reward effect popup with what it confirms.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class ZUDailyQuestReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponseRewardDailyQuest(ZULambdaAPI& api, const Json& dict);
};
