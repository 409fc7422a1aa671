/*
 * Finds the relic that evolves into the given one and draws both with that evolution's materials.
 */
#include "collection/screens/PopupRelicRevMaterial.h"

#include "data/ZUDataManager.h"

void PopupRelicRevMaterial::RefreshMaterialRelics(int32_t index)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const int32_t before = data.GetRevBeforeIndex(index);
    // With no predecessor (-1) the row is null.
    Draw(index, before, before == -1 ? nullptr : data.GetRevolutionRelicInfo(before), POPUP::RELIC_SPEC);
}
