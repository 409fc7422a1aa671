/*
 * Shows one shop entry and starts its purchase when tapped. The part keeps only the entry's index;
 * data, purchase count and remaining time are asked for again at each refresh, so a redraw follows
 * the current state. ResetData and Clear switch the part between an entry and an empty place,
 * RefreshDisplay draws the whole entry, and RefreshAdButton redraws the ad button alone, so that
 * its countdown can be updated cheaply.
 */
#include "economy/screens/CellShopPart.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "economy/ZUShopController.h"
#include "economy/screens/ShopTexts.h"
#include "engine/GameObject.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"

namespace {

template <class T>
void SetActive(const engine::Ref<T>& ref, bool on)
{
    if (T* c = ref.get())
        c->game_object().set_active(on);
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text)
{
    if (engine::Text* t = ref.get())
        t->set_text(text);
}

// The timer an ad entry waits for; -1 for other entries.
int AdTimerOf(int shopIndex)
{
    // The default also catches the -1 of a cleared part, so an empty place never matches a timer.
    switch (static_cast<SHOP_INDEX>(shopIndex)) {
    case SHOP_INDEX::SPEED2_20M:
        return ZUShopController::UPGRADE_INDEX_SPEED_UP;
    case SHOP_INDEX::POWERUP10_30M:
        return ZUShopController::UPGRADE_INDEX_POWER_UP;
    case SHOP_INDEX::GET_GOLD_FROM_ADS:
        return ZUShopController::UPGRADE_INDEX_GET_GOLD;
    default:
        return -1;
    }
}

} // namespace

// Switches the object on first because an earlier Clear may have hidden it.
void CellShopPart::ResetData(const ZUShopData& data)
{
    game_object().set_active(true);
    _shopIndex = data._index;
    RefreshDisplay();
}

// Dropping the index as well as hiding the part keeps a lookup by index from finding the entry
// shown before.
void CellShopPart::Clear()
{
    _shopIndex = -1;
    game_object().set_active(false);
}

// Makes a button visible, tappable and bound to the purchase. Old listeners go first, since each
// refresh comes through here and one tap would otherwise start several purchases.
void CellShopPart::ShowButton(const engine::Ref<engine::Button>& button)
{
    engine::Button* btn = button.get();
    if (!btn)
        return;
    btn->game_object().set_active(true);
    btn->set_interactable(true);
    btn->on_click.remove_all();
    const engine::Ref<CellShopPart> self(this);
    btn->on_click.add([self] {
        CellShopPart* part = self.get();
        ZUShopController* shop = ZUShopController::Find();
        // The index is read at the tap, not when the listener was bound, so the button buys
        // whatever the part shows at that moment.
        if (part && shop && part->_shopIndex >= 0)
            shop->StartShop(part->_shopIndex);
    });
}

// Draws from a blank start: all cost buttons and the sold-out picture are hidden, then the case
// for the cost type brings back what it needs. An index without shop data leaves the display as it
// was.
void CellShopPart::RefreshDisplay()
{
    ZUShopController* shop = ZUShopController::Find();
    const ZUShopData* data = shop ? shop->GetShopData(_shopIndex) : nullptr;
    if (!data)
        return;
    // The count serves both the name and the purchase limit below.
    const int n = ZULocalUser::Instance().GetNumBuyShopItem(_shopIndex);
    SetText(_tName, ShopTexts::Name(_shopIndex, n));
    SetText(_tDesc, ShopTexts::Description(_shopIndex));
    if (engine::Image* img = _img.get())
        if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find();
            icons && _shopIndex < static_cast<int>(icons->_iconShop.size()))
            img->set_sprite(icons->_iconShop[static_cast<size_t>(_shopIndex)]);

    // A reused part may still show the button of another cost type, so all five are hidden before
    // one is chosen.
    for (const auto* button : {&_btnAds, &_btnDia, &_btnDiaDesc, &_btnCash, &_btnHonor})
        SetActive(*button, false);
    SetActive(_imgSoldOut, false);
    const bool mayBuy = data->MayBuy(n);
    switch (data->_costType) {
    case SHOP_COST_TYPE::ADS:
        ShowButton(_btnAds);
        // Has to follow ShowButton, which makes the button tappable; this call takes that back
        // while the timer runs.
        RefreshAdButton();
        break;
    case SHOP_COST_TYPE::DIA:
        if (mayBuy) {
            ShowButton(_btnDia);
            SetText(_tbtnCostDia, std::to_string(data->_cost));
        } else {
            SetActive(_imgSoldOut, true);
        }
        break;
    case SHOP_COST_TYPE::DIA_DESC:
        // This type keeps its button on display at the maximum too, as a disabled one with the
        // maximum level text in place of the price.
        SetActive(_btnDiaDesc, true);
        SetText(_tbtnDescDiaDesc, ZUDataManager::Instance().GetLocalizedString("uiUpgrade"));
        if (mayBuy) {
            ShowButton(_btnDiaDesc);
            // The price comes from GetDiaPrice and not straight from _cost as in the plain dia
            // case.
            SetText(_tbtnCostDiaDesc, std::to_string(ZUShopController::GetDiaPrice(*data)));
        } else {
            SetText(_tbtnCostDiaDesc, ZUDataManager::Instance().GetLocalizedString("uiMaxLevel"));
            if (engine::Button* btn = _btnDiaDesc.get())
                btn->set_interactable(false);
        }
        break;
    case SHOP_COST_TYPE::CASH:
        if (mayBuy)
            ShowButton(_btnCash);
        else
            SetActive(_imgSoldOut, true);
        break;
    case SHOP_COST_TYPE::HONOR:
        if (mayBuy) {
            SetText(_tHonor, std::to_string(data->_cost));
            ShowButton(_btnHonor);
        }
        break;
    default:
        spdlog::error("NOT Allowed!!!");
        break;
    }

    if (engine::Image* badge = _imgEvent.get()) {
        badge->game_object().set_active(data->_shopEvent != SHOP_EVENT::NONE);
        if (data->_shopEvent == SHOP_EVENT::ONE_PLUS_ONE)
            badge->set_sprite(_spriteOnePlusOne);
        else if (data->_shopEvent == SHOP_EVENT::JUST_ONE_CHANCE)
            badge->set_sprite(_spriteJustOneChance);
    }

    SetActive(_btnTip, true);
    SetText(_tTip, ShopTexts::Tip(_shopIndex));
    // A tip left open for the former entry is closed on every refresh.
    if (engine::GameObject* tip = _tip.get())
        tip->set_active(false);
    if (engine::Button* open = _btnTip.get()) {
        open->on_click.remove_all();
        // Captures the handle of the tip and not the part, so the listener needs nothing else to
        // be alive.
        open->on_click.add([tip = _tip] {
            if (engine::GameObject* t = tip.get())
                t->set_active(true);
        });
    }
    if (engine::Button* close = _btnTipClose.get()) {
        close->on_click.remove_all();
        close->on_click.add([tip = _tip] {
            if (engine::GameObject* t = tip.get())
                t->set_active(false);
        });
    }
}

// Does nothing for an entry without an ad timer, so callers need not check the type first.
void CellShopPart::RefreshAdButton()
{
    const int timer = AdTimerOf(_shopIndex);
    ZUShopController* shop = ZUShopController::Find();
    engine::Button* btn = _btnAds.get();
    if (timer < 0 || !shop || !btn)
        return;
    const int remain = shop->GetUpgradeRemainTime(timer);
    // The button opens at 0 seconds or less. With 90 remaining it is disabled and shows the time
    // left; at 0 it is enabled and shows the ad text.
    btn->set_interactable(remain < 1);
    SetText(_tbtnAds, remain < 1 ? ZUDataManager::Instance().GetLocalizedString("showAds")
                                 : ZUFormatter::GetFormatedTimeHMS(remain));
}
