#include "economy/ZUDailyQuestReplies.h"

#include "engine/Value.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"

namespace js = engine::json;

void ZUDailyQuestReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("reward_daily_quest", &ZUDailyQuestReplies::ResponseRewardDailyQuest);
}

void ZUDailyQuestReplies::ResponseRewardDailyQuest(ZULambdaAPI& api, const Json& dict)
{
    if (!api.SynchDia(dict) || !js::has(dict, "add_dia"))
        return;
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    const auto field = [&](const char* key) {
        return engine::Value(static_cast<int32_t>(ZUReplyFields::Int(dict, key).value_or(0)));
    };
    engine::ValueMap values;
    values.emplace_back("dia", field("add_dia"));
    values.emplace_back("gold", field("add_gold"));
    values.emplace_back("honor", field("add_honor"));
    pm->Show(POPUP::FX_DAILY_QUEST, 0, engine::Value(std::move(values)));
}
