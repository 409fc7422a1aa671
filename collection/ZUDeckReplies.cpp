/*
 * Carries the server's answers about a minion sale and a medal withdrawal from JSON to the roster.
 * Registration ties each handler to a reply name; the handler checks the fields, looks up the deck
 * controller and passes the values on. A sale is checked as a whole before anything happens, while
 * a withdrawal settles the diamonds first and reads the minion id afterwards. Nothing is kept
 * between replies.
 */
#include "collection/ZUDeckReplies.h"

#include <cstdint>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyFields.h"
#include "server/ZUReplyRegistry.h"

namespace js = engine::json;

namespace {

// A minion id: a whole number in the unsigned 32-bit range.
std::optional<uint32_t> MinionId(const engine::json::Json& dict)
{
    if (!js::has(dict, "mid"))
        return std::nullopt;
    // Read as 64 bits so the range can be checked before narrowing: 4294967296 would otherwise
    // wrap to id 0, and -1 to the largest id.
    const std::optional<int64_t> v = js::to_int64(dict.at("mid"));
    if (!v || *v < 0 || *v > static_cast<int64_t>(UINT32_MAX))
        return std::nullopt;
    return static_cast<uint32_t>(*v);
}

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
    const std::optional<uint32_t> mid = MinionId(dict);
    const std::optional<int32_t> price = ZUReplyFields::Int(dict, "sell_for_medals");
    const std::optional<std::string> used = ZUReplyFields::Text(dict, "used_medals");
    if (js::get_int(dict, "result") != 1 || !mid || !price || !used) {
        spdlog::debug("ResponseShopLog Error Code : {}", js::get_text(dict, "error_code"));
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
        return;
    }
    if (ZUDeckController* deck = Deck())
        deck->ReqSellItem(*mid, *price, *used);
}

void ZUDeckReplies::ResponseWithdrawMedal(ZULambdaAPI& api, const Json& dict)
{
    // A refused spending gives nothing back.
    if (!api.SynchDia(dict))
        return;
    const std::optional<uint32_t> mid = MinionId(dict);
    // The spending has been accepted by now, so a missing id is reported as a charged reply
    // instead of being dropped silently.
    if (!mid) {
        api.ChargedReplyWithoutKey("withdraw_medal", "mid");
        return;
    }
    if (ZUDeckController* deck = Deck())
        deck->ResponseWithdrawMedal(*mid);
}
