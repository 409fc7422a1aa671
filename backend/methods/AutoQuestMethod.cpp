/*
 * Sells a quest automation for dia: the offered price must be on the list before DiaExchange
 * handles the payment.
 */
#include "backend/methods/AutoQuestMethod.h"

#include "backend/DiaFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>

namespace backend {

namespace {
constexpr const char* REPLY = "auto_quest";
}

bool AutoQuestMethod::IsPrice(int64_t useDia)
{
    // Only an exact entry passes: 75 is accepted, 80 and 0 are not.
    return std::find(PRICES.begin(), PRICES.end(), useDia) != PRICES.end();
}

nlohmann::json AutoQuestMethod::Handle(RequestContext& ctx)
{
    const auto fields = DiaFields::Read(ctx.request);
    if (!fields)
        return Replies::Refused(REPLY, "bad_request");
    if (!IsPrice(fields->useDia))
        return Replies::Refused(REPLY, "wrong_price");
    // Spends the checked price and grants zero dia.
    return DiaExchange::Run(ctx, REPLY, fields->useDia, 0, [](nlohmann::json& reply) { reply["auto_quest"] = true; });
}

} // namespace backend
