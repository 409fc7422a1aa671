/*
 * Checks the requested magic index, looks up its price and pays through DiaExchange, echoing the
 * index on success.
 */
#include "backend/methods/OpenMagicMethod.h"

#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

namespace backend {

namespace {
constexpr const char* REPLY = "open_magic";
constexpr const char* KEY_INDEX = "magic_index";
} // namespace

std::optional<int64_t> OpenMagicMethod::Price(int64_t magicIndex)
{
    // The check must precede the cast: a negative index would become a huge size_t. Index 5 gives
    // 400.
    if (magicIndex < 0 || magicIndex >= TOTAL_MAGICS)
        return std::nullopt;
    return OPEN_PRICES[static_cast<size_t>(magicIndex)];
}

nlohmann::json OpenMagicMethod::Handle(RequestContext& ctx)
{
    const auto index = JsonFields::IntIn(ctx.request, KEY_INDEX, 0, TOTAL_MAGICS - 1);
    if (!index)
        return Replies::Refused(REPLY, "bad_request");
    // Price has a value here, as IntIn was given the same 0..9 range.
    return DiaExchange::Run(ctx, REPLY, *Price(*index), 0,
                            [&](nlohmann::json& reply) { reply[KEY_INDEX] = *index; });
}

} // namespace backend
