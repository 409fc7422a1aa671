// The one table from a reply's "method" to its handler. Each feature adds its
// handlers here as it is built; a reply whose method is not (yet) listed takes
// the dispatcher's "not in the table" path: ERROR notification and message 47.
//
// Still to come with their features: "start_take_msg",
// "start_get_msg" (mail); "coupon_use", "coupon_dia" (coupons); the PVP
// replies; and the dia requests of the collection, economy, dungeon and magic
// screens ("use_ticket_shop", "userdata_confirm", "rev_minion", "rev_relic",
// "auto_quest", "withdraw_medal", "buy_slot", "buy_minion_dia",
// "buy_relic_dia", "search_dungeon_dia", "full_dungeon_ticket",
// "buy_relic_slot", "release_magic_slot", "unlock_magic_slot", "open_magic",
// "purchase_by_dia", "purchase_by_dia_desc", "daily_dia_reward",
// "reward_daily_quest", "sell_minion").
#include "server/ZULambdaAPI.h"

#include <string>
#include <unordered_map>

namespace {

struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using Table = std::unordered_map<std::string, ZULambdaAPI::Handler, Hash, std::equal_to<>>;

const Table& DispatchTable()
{
    static const Table table = {
        // Start-up and account.
        {"not_matching_did", &ZULambdaAPI::ResponseNotMatchingDeviceId},
        {"change_name", &ZULambdaAPI::ResponseChangeName},
        {"startstart", &ZULambdaAPI::ResponseStartStart},
        // Dia.
        {"add_dia", &ZULambdaAPI::ResponseAddDia},
        // Save transfer and rebirth.
        {"pre_save", &ZULambdaAPI::ResponsePreSave},
        {"save", &ZULambdaAPI::ResponseSave},
        {"load", &ZULambdaAPI::ResponseLoad},
        {"load_rebirth", &ZULambdaAPI::ResponseLoadRebirth},
        {"load_used", &ZULambdaAPI::ResponseLoadUsed},
        {"start_rebirth", &ZULambdaAPI::ResponseStartRebirth},
    };
    return table;
}

} // namespace

ZULambdaAPI::Handler ZULambdaAPI::FindHandler(std::string_view method)
{
    const Table& table = DispatchTable();
    const auto it = table.find(method);
    return it == table.end() ? nullptr : it->second;
}
