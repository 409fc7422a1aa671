/*
 * Finds which minion evolves into the given one and passes both, with that evolution's row, to the
 * shared recipe drawing.
 */
#include "collection/screens/PopupMinionRevMaterial.h"

#include "data/ZUDataManager.h"

void PopupMinionRevMaterial::RefreshMaterialMinions(int32_t shopIndex)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const int32_t before = data.GetRevMinionBeforeIndex(shopIndex);
    // Index -1 means no predecessor exists, so the row lookup is skipped and Draw gets null.
    Draw(shopIndex, before, before == -1 ? nullptr : data.GetRevolutionMinionInfo(before), POPUP::MINION_SPEC);
}
