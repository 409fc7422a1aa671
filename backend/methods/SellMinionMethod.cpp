/*
 * Checks a minion sale and records it as one ledger line, then echoes the accepted values. The
 * price is compared with the rank prices as a whole, not with the rank of the minion named, and
 * the medal text is checked for form only.
 */
#include "backend/methods/SellMinionMethod.h"

#include <algorithm>
#include <string>

#include "backend/DiaLedger.h"
#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"

namespace backend {

namespace {
constexpr const char* METHOD = "sell_minion";
constexpr int64_t MAX_MID = 4'294'967'295;
} // namespace

void SellMinionMethod::Register(MethodRegistry& registry)
{
    registry.Add(MethodRegistry::START_NEW, METHOD, {METHOD, MethodAccess::ACCOUNT, Handle});
}

// Walks the text one comma group at a time and succeeds only at the last group. "1,250" passes;
// "1,25" fails on its short second group.
bool SellMinionMethod::IsStorageText(std::string_view text)
{
    if (text.empty() || text.size() > MAX_MEDAL_TEXT)
        return false;
    size_t start = 0;
    for (bool first = true;; first = false) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view group = text.substr(start, end - start);
        // A trailing or doubled comma yields an empty group and is refused here. For "12," the
        // next start equals the text's size, which substr still accepts.
        if (group.empty() || group.size() > 3 || (!first && group.size() != 3))
            return false;
        if (!std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

nlohmann::json SellMinionMethod::Handle(RequestContext& ctx)
{
    const auto mid = JsonFields::IntIn(ctx.request, "mid", 0, MAX_MID);
    const auto price = JsonFields::Int(ctx.request, "sell_for_medals");
    const auto used = JsonFields::Text(ctx.request, "used_medals", MAX_MEDAL_TEXT);
    if (!mid || !price || !used)
        return Replies::Refused(METHOD, "bad_request");
    if (std::find(RANK_PRICES.begin(), RANK_PRICES.end(), *price) == RANK_PRICES.end())
        return Replies::Refused(METHOD, "wrong_price");
    if (!IsStorageText(*used))
        return Replies::Refused(METHOD, "wrong_medals");

    DiaLedgerRow row;
    row.uid = ctx.account->uid;
    row.at = ctx.now;
    row.method = METHOD;
    // Minion 7 sold for 300 with "1,250" used is traced as ":sell7+300+1,250". The balance in the
    // row is the unchanged one.
    row.diaTrace = ":sell" + std::to_string(*mid) + "+" + std::to_string(*price) + "+" + *used;
    row.result = 1;
    row.serverDiaAfter = ctx.account->serverDia;
    DiaLedger(ctx.db).Write(row);
    return {{"method", METHOD}, {"result", 1}, {"mid", *mid}, {"sell_for_medals", *price}, {"used_medals", *used}};
}

} // namespace backend
