/*
 * Builds relic captions from localised strings: a relic's key is "r" plus its index, an effect's
 * key "re" plus the effect number.
 */
#include "collection/screens/RelicTexts.h"

#include "collection/ZURelicController.h"
#include "data/ZUDataManager.h"
#include "engine/Text.h"

namespace RelicTexts {

std::string Name(int32_t index)
{
    return ZUDataManager::Instance().GetLocalizedString(engine::text::format("r{0}", index));
}

std::string EffectLine(std::string_view format, int32_t index, int32_t value)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // The line's name and shown value depend on this effect number, not on the relic index itself.
    const int32_t effect = data.GetRelicInfo(index).Effect();
    return engine::text::format(format, data.GetLocalizedString(engine::text::format("re{0}", effect)),
                                ZURelicController::GetDisplayEffectValue(effect, value));
}

int32_t BaseEffectValue(int32_t index) { return ZUDataManager::Instance().GetRelicInfo(index).EffectV(); }

} // namespace RelicTexts
