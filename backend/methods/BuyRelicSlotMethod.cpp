/*
 * Opens a gear slot for dia. Handle checks the slot number and the account's bit mask, prices the
 * slot from the bits already set, and lets DiaExchange run the callback that opens it.
 */
#include "backend/methods/BuyRelicSlotMethod.h"

#include "backend/AccountStore.h"
#include "backend/JsonFields.h"
#include "backend/Replies.h"
#include "backend/methods/DiaExchange.h"

#include <algorithm>
#include <bit>

namespace backend {

namespace {
constexpr const char* REPLY = "buy_relic_slot";
}

// Five open slots give 500 - 300 = 200; three give 0, which is raised to 100.
int64_t BuyRelicSlotMethod::Price(int64_t openedMask)
{
    // Fewer than four open slots only comes from a damaged record; never free.
    return std::max<int64_t>(MIN_PRICE, 100 * std::popcount(static_cast<uint64_t>(openedMask)) - 300);
}

nlohmann::json BuyRelicSlotMethod::Handle(RequestContext& ctx)
{
    const auto gear = JsonFields::IntIn(ctx.request, "equip_gear_index", 0, GEAR_SLOTS - 1);
    if (!gear)
        return Replies::Refused(REPLY, "bad_request");
    Account& account = *ctx.account;
    // The range check above keeps the shift within bits 0 to 9.
    const int64_t bit = int64_t{1} << *gear;
    if (account.gearSlotsMask & bit)
        return Replies::Refused(REPLY, "slot_open");
    return DiaExchange::Run(ctx, REPLY, Price(account.gearSlotsMask), 0, [&](nlohmann::json& reply) {
        // Sets the bit in the loaded account first, since the store is given the whole mask.
        account.gearSlotsMask |= bit;
        AccountStore(ctx.db).UpdateGearSlots(account.uid, account.gearSlotsMask);
        reply["equip_gear_index"] = *gear;
    });
}

} // namespace backend
