/*
 * Enters the dia requests into the method registry, all under START_NEW and with ACCOUNT_ON_DEVICE
 * access. The table-driven spends of FixedPriceSpends go in first, then the requests whose
 * handling has a class of its own.
 */
#include "backend/methods/DiaMethods.h"

#include "backend/MethodRegistry.h"
#include "backend/methods/AutoQuestMethod.h"
#include "backend/methods/BuyRelicSlotMethod.h"
#include "backend/methods/DailyDiaRewardMethod.h"
#include "backend/methods/FixedPriceSpends.h"
#include "backend/methods/FullDungeonTicketMethod.h"
#include "backend/methods/OpenMagicMethod.h"
#include "backend/methods/PreSaveMethod.h"
#include "backend/methods/RewardDailyQuestMethod.h"

namespace backend {

void DiaMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::START_NEW;
    // A spend with a constant price that only echoes integers or a flag belongs in that class's
    // table, not in a line here.
    FixedPriceSpends::Register(registry);
    // Add takes the request's name; the name inside the braces is given separately because it may
    // differ, as in MailMethods. Here the two are equal.
    registry.Add(fn, "buy_relic_slot", {"buy_relic_slot", MethodAccess::ACCOUNT_ON_DEVICE, BuyRelicSlotMethod::Handle});
    registry.Add(fn, "auto_quest", {"auto_quest", MethodAccess::ACCOUNT_ON_DEVICE, AutoQuestMethod::Handle});
    registry.Add(fn, "open_magic", {"open_magic", MethodAccess::ACCOUNT_ON_DEVICE, OpenMagicMethod::Handle});
    registry.Add(fn, "pre_save", {"pre_save", MethodAccess::ACCOUNT_ON_DEVICE, PreSaveMethod::Handle});
    registry.Add(fn, "full_dungeon_ticket",
                 {"full_dungeon_ticket", MethodAccess::ACCOUNT_ON_DEVICE, FullDungeonTicketMethod::Handle});
    registry.Add(fn, "reward_daily_quest",
                 {"reward_daily_quest", MethodAccess::ACCOUNT_ON_DEVICE, RewardDailyQuestMethod::Handle});
    registry.Add(fn, "daily_dia_reward",
                 {"daily_dia_reward", MethodAccess::ACCOUNT_ON_DEVICE, DailyDiaRewardMethod::Handle});
}

} // namespace backend
