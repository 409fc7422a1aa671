/*
 * Fills the popup from two numbers: the relic gives the rank, picture and name, and the shop index
 * gives the box's picture.
 */
#include "shell/fx/PopupFxRandomBox.h"

#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupFxRandomBox::GoActive()
{
    const auto relic = static_cast<int32_t>(ParamId());
    const int32_t shopIndex = ParamIndex();
    const ZUDataManager& data = ZUDataManager::Instance();
    // GetRelicInfo is asked only for an existing relic; for another id the rank picture keeps what
    // it showed before.
    if (relic >= 0 && relic < data.GetRelicNum())
        SetIcon(_imgRank, &ZUSpriteProvider::_iconRanks, data.GetRelicInfo(relic).Rank(), "_iconRanks");
    SetIcon(_imgRelicFrame, &ZUSpriteProvider::_iconRelics, relic, "_iconRelics");
    SetIcon(_imgShopItem, &ZUSpriteProvider::_iconShop, shopIndex, "_iconShop");
    if (auto* t = _tDesc.get())
        t->set_text(Localized(engine::text::format("r{0}", relic)));
    Play("rev");
}
