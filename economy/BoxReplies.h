#pragma once
// The reply the box controller owns: "daily_dia_reward". The dia are
// reconciled first (the server grants the attendance gift); a successful
// reply hands the gift to the box controller for its effect popup.
#include "engine/Json.h"

class ZULambdaAPI;
class ZUReplyRegistry;

class BoxReplies {
public:
    using Json = engine::json::Json;

    static void Register(ZUReplyRegistry& replies);
    static void ResponseDailyDiaReward(ZULambdaAPI& api, const Json& dict);
};
