/*
 * Answers the relic screens' questions about rows, prices and owned relics, keeping no state of
 * its own. Param is the gate to the data: RevPrice and GearTypeLine read through it, so an index
 * outside the table is logged and falls back to rank 0 or gear 0.
 */
#include "collection/screens/RelicScreenKit.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Text.h"

namespace RelicScreenKit {

ZURelicController* Relics() { return engine::find_first<ZURelicController>(); }

bool IsRelicIndex(int32_t index) { return index >= 0 && index < ZUDataManager::Instance().GetRelicNum(); }

const ZU_DB::RelicParam* Param(int32_t index)
{
    if (!IsRelicIndex(index)) {
        spdlog::warn("RelicScreenKit: no relic of index {}", index);
        return nullptr;
    }
    return &ZUDataManager::Instance().GetRelicInfo(index);
}

int32_t RevPrice(int32_t index)
{
    const ZU_DB::RelicParam* row = Param(index);
    // Keeps the array index legal: a missing row counts as rank 0, and a rank of MAX_RANK_RELIC or
    // more takes the last price.
    const int32_t rank = std::clamp(row ? row->Rank() : 0, 0, Defs::MAX_RANK_RELIC - 1);
    return Defs::COST_REVOLUTION_RELIC[static_cast<size_t>(rank)];
}

int32_t OwnedCount(int32_t index)
{
    // With no collection in the scene the count is 0; otherwise duplicates of the index are
    // counted one by one.
    const ZURelicController* relics = Relics();
    if (!relics)
        return 0;
    const std::vector<ZURelicData> all = relics->GetAllItemList();
    return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [index](const auto& r) { return r._index == index; }));
}

std::string GearTypeLine(int32_t index)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const ZU_DB::RelicParam* row = Param(index);
    return engine::text::format("{0} : {1}", data.GetLocalizedString("uiGearType"),
                                data.GetLocalizedString(engine::text::format("uiGear_{0}", row ? row->GearIndex() : 0)));
}

} // namespace RelicScreenKit
