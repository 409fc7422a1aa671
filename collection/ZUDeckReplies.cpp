#include "collection/ZUDeckReplies.h"

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyRegistry.h"

namespace js = engine::json;

namespace {

ZUDeckController* Deck()
{
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (!deck)
        spdlog::error("ZUDeckReplies: no deck controller for the reply");
    return deck;
}

} // namespace

void ZUDeckReplies::Register(ZUReplyRegistry& replies)
{
    replies.Add("sell_minion", &ZUDeckReplies::ResponseSellMinion);
    replies.Add("withdraw_medal", &ZUDeckReplies::ResponseWithdrawMedal);
}

void ZUDeckReplies::ResponseSellMinion(ZULambdaAPI& /*api*/, const Json& dict)
{
    const bool complete = js::has(dict, "mid") && js::has(dict, "sell_for_medals") && js::has(dict, "used_medals");
    if (js::get_int(dict, "result") != 1 || !complete) {
        spdlog::debug("ResponseShopLog Error Code : {}", js::get_text(dict, "error_code"));
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
        return;
    }
    if (ZUDeckController* deck = Deck())
        deck->ReqSellItem(js::get_uint32(dict, "mid"), js::get_int(dict, "sell_for_medals"),
                          js::get_text(dict, "used_medals"));
}

void ZUDeckReplies::ResponseWithdrawMedal(ZULambdaAPI& api, const Json& dict)
{
    // A refused spending gives nothing back.
    if (!api.SynchDia(dict) || !js::has(dict, "mid"))
        return;
    if (ZUDeckController* deck = Deck())
        deck->ResponseWithdrawMedal(js::get_uint32(dict, "mid"));
}
