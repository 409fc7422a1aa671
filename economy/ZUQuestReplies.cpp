/*
 * Connects the server's "auto_quest" reply to the quest controller found in the scene, stopping
 * early if the diamonds cannot be reconciled.
 */
#include "economy/ZUQuestReplies.h"

#include <spdlog/spdlog.h>

#include "economy/ZUQuestController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyRegistry.h"

namespace js = engine::json;

void ZUQuestReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("auto_quest", &ZUQuestReplies::ResponseAutoQuest);
}

void ZUQuestReplies::ResponseAutoQuest(ZULambdaAPI& api, const Json& dict)
{
    // A refused spending has shown its popup; it carries no gate key.
    if (!api.SynchDia(dict))
        return;
    // A missing key is handed back to the API, and no quest is automated.
    if (!js::has(dict, "auto_quest")) {
        api.ChargedReplyWithoutKey("auto_quest", "auto_quest");
        return;
    }
    // Looked up for each reply, so no pointer to a controller is kept between replies.
    ZUQuestController* quests = engine::find_first<ZUQuestController>();
    if (!quests) {
        spdlog::error("ZUQuestReplies: an \"auto_quest\" reply without a quest controller");
        return;
    }
    quests->ResponseAutoQuest();
}
