/*
 * Serves a family of dia spends from one table, so that a row alone defines a request. Register
 * adds a handler for each row; the handler checks the row's request keys, then pays through
 * DiaExchange with a grant of 0 and puts the gate keys in the reply on success.
 */
#include "backend/methods/FixedPriceSpends.h"

#include "backend/JsonFields.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

#include <string>

namespace backend {

namespace {
// This is 2^32 - 1, so the value needs the 64-bit type.
constexpr int64_t MAX_MID = 4'294'967'295;
constexpr int64_t MAX_DATA_INDEX = 1'000'000;
constexpr int64_t MAX_SHOP_ROW = 99;
constexpr int64_t MAX_MAGIC_INDEX = 9;

nlohmann::json HandleSpend(const FixedPriceSpend& spend, RequestContext& ctx)
{
    nlohmann::json echoed = nlohmann::json::object();
    for (const auto& field : spend.echoed) {
        // The keys are checked before any dia are settled, so a missing or out-of-range one costs
        // nothing.
        const auto value = JsonFields::IntIn(ctx.request, field.key, field.lo, field.hi);
        if (!value)
            return Replies::Refused(spend.method, "bad_request");
        echoed[field.key] = *value;
    }
    return DiaExchange::Run(ctx, spend.method, spend.price, 0, [&](nlohmann::json& reply) {
        for (const auto& [key, value] : echoed.items())
            reply[key] = value;
        // Rows that leave out the flag hold nullptr here and add no flag key.
        if (spend.flag)
            reply[spend.flag] = true;
    });
}
} // namespace

const std::vector<FixedPriceSpend>& FixedPriceSpends::Table()
{
    static const std::vector<FixedPriceSpend> table = {
        {"withdraw_medal", 100, {{"mid", 0, MAX_MID}}},
        {"search_dungeon_dia", 200, {}, "search_dungeon_dia"},
        {"release_magic_slot", 10, {{"magic_index", 0, MAX_MAGIC_INDEX}}},
        {"unlock_magic_slot", 500, {}, "unlock_magic_slot"},
    };
    return table;
}

void FixedPriceSpends::Register(MethodRegistry& registry)
{
    for (const auto& spend : Table()) {
        // The handler keeps a reference to its row. That stays valid because the table is a static
        // const vector, which is neither resized nor destroyed while the program runs.
        registry.Add(MethodRegistry::START_NEW, spend.method,
                     {spend.method, MethodAccess::ACCOUNT_ON_DEVICE,
                      [&spend](RequestContext& ctx) { return HandleSpend(spend, ctx); }});
    }
}

} // namespace backend
