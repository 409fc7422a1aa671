/*
 * Fills a relic row for sale or, through Reset, for an owned relic. The two forms exclude each
 * other: a shop fill clears _relicData and sets the index, while Reset stores the relic and sets
 * the index to -1. InteractiveBuy and InteractiveUpgrade test these, so a refresh meant for the
 * other form has no effect. Presses look up the controller when they happen instead of keeping a
 * pointer to it.
 */
#include "collection/screens/CellRelic.h"

#include "collection/ZURelicController.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "collection/screens/RelicUpgradePrice.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

namespace {

ZURelicController* Relics() { return engine::find_first<ZURelicController>(); }

// An owned relic evolves with this index as one of its materials.
bool IsMaterialOfOwned(int32_t index, const ZURelicController& relics)
{
    const std::vector<int32_t>* targets = ZUDataManager::Instance().GetListRevRelicIndex_ForMaterial(index);
    if (!targets)
        return false;
    for (int32_t target : *targets)
        if (relics.HasRelicIndex(target))
            return true;
    return false;
}

} // namespace

// Runs its body once. A frame or DisableButton that is already assigned is kept, and the frame
// falls back to the row's own object when there is no image.
void CellRelic::Load()
{
    if (isLoaded)
        return;
    if (!_frameRelic)
        _frameRelic = FrameRelic::CreateIn(_imgFrame ? &_imgFrame->game_object() : &game_object());
    if (!_disBtnBuyDia && _btnBuyDia)
        _disBtnBuyDia = _btnBuyDia->game_object().get<DisableButton>();
    isLoaded = true;
}

void CellRelic::ResetNoEffect(int32_t row, const ZUShopItem& entry)
{
    ResetNoEffect(entry._index, entry._type);
    const auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (engine::Button* b = button.get()) {
            // Rows are filled repeatedly, so the old handler has to go first; otherwise one press
            // would also buy the entry the row showed before.
            b->on_click.remove_all();
            if (action)
                b->on_click.add(std::move(action), this);
        }
    };
    bind(_btnBuy, [row] {
        if (ZURelicController* relics = Relics())
            relics->BuyItem(row);
    });
    bind(_btnBuyDia, [row] {
        if (ZURelicController* relics = Relics())
            relics->ClickBuyDia(row);
    });
    // An empty action only removes handlers: a shop row has nothing to upgrade.
    bind(_btnUpgrade, {});
}

void CellRelic::ResetNoEffect(int32_t index, TYPE_SHOP_ITEM type)
{
    Load();
    // The relic is dropped so that a later ResetDisplay or InteractiveUpgrade cannot draw an owned
    // relic over the shop entry.
    _relicData.reset();
    _relicIndexForShop = index;
    _typeShop = type;
    SetShown(_btnUpgradeRelic, false);
    const bool dia = type == TYPE_SHOP_ITEM::SPEND_DIA;
    SetShown(_btnBuyRelic, !dia);
    SetShown(_btnBuyDia, dia);
    if (dia)
        SetText(_tCostRelicDia, engine::text::format("{0}", Defs::COST_RELIC_DIA));
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(index, 0, true, [index] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->Show(POPUP::RELIC_DETAIL, 0, engine::Value(index));
        });
    SetText(_tName, RelicTexts::Name(index));
    // Needs the index and shop type stored above, from which it picks the currency and the button
    // to update.
    InteractiveBuy();
    SetText(_tDesc0, RelicTexts::EffectLine(RelicTexts::SHOP_EFFECT, index, RelicTexts::BaseEffectValue(index)));
    const ZURelicController* relics = Relics();
    SetShown(_tRevMaterial.get(), relics && IsMaterialOfOwned(index, *relics));
    SetShown(_tHaveAlready.get(), relics && relics->HasRelicIndex(index));
}

void CellRelic::InteractiveBuy()
{
    // -1 marks an owned row, which has no shop price to look up.
    if (_relicIndexForShop < 0)
        return;
    const ZULocalUser& user = ZULocalUser::Instance();
    if (_typeShop == TYPE_SHOP_ITEM::SPEND_DIA) {
        const bool enough = user.IsFullToken(TOKEN::DIAMOND, Defs::COST_RELIC_DIA);
        if (DisableButton* greying = _disBtnBuyDia.get())
            greying->Interactable(enough);
        else if (engine::Button* b = _btnBuyDia.get())
            b->set_interactable(enough);
        return;
    }
    // Outside the diamond case both the price and the currency depend on the relic, so the button
    // receives them together with whether the player can pay.
    const ZUDouble price = ZURelicController::GetShopPrice(_relicIndexForShop);
    const auto token = static_cast<TOKEN>(ZUDataManager::Instance().GetRelicInfo(_relicIndexForShop).Token());
    if (ButtonRelic* button = _btnBuyRelic.get())
        button->Reset(user.IsFullToken(token, price), token, price);
}

void CellRelic::Reset(const ZURelicData& rd, std::function<void()> ua)
{
    Load();
    _relicData = rd;
    _relicIndexForShop = -1;
    // Draws the texts and the upgrade price from the record just stored. The frame is only given
    // its reinforce value there, so the full frame reset below is still needed to set the index
    // and the press action.
    ResetDisplay();
    SetShown(_btnUpgradeRelic, true);
    SetShown(_btnBuyRelic, false);
    SetShown(_btnBuyDia, false);
    SetShown(_tRevMaterial.get(), false);
    SetShown(_tHaveAlready.get(), false);
    if (FrameRelic* frame = _frameRelic.get())
        frame->Reset(rd._index, rd._reinforce, true, std::move(ua));
}

// Refreshes an owned row in place after its relic's stored values are drawn anew. It works from
// the copy taken by Reset, so a changed relic must be passed to Reset again to show.
void CellRelic::ResetDisplay()
{
    if (!_relicData)
        return;
    if (FrameRelic* frame = _frameRelic.get())
        frame->ResetReinforce(_relicData->_reinforce);
    SetText(_tName, RelicTexts::Name(_relicData->_index));
    InteractiveUpgrade();
    SetText(_tDesc0,
            RelicTexts::EffectLine(RelicTexts::SHOP_EFFECT, _relicData->_index, _relicData->GetEffectValue()));
}

void CellRelic::InteractiveUpgrade()
{
    if (_relicData)
        if (ButtonRelic* button = _btnUpgradeRelic.get())
            RelicUpgradePrice::Show(*button, *_relicData);
}

// Reads the button itself, and a missing button counts as disabled.
bool CellRelic::IsBuyDiaEnabled() const
{
    const engine::Button* b = _btnBuyDia.get();
    return b && b->interactable();
}
