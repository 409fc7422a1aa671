/*
 * Sells the next level of a capacity for diamonds through the server. The argument picks the TYPE,
 * which gives both the description key and, through PriceOf, the price; the button works only if a
 * price exists and the user can pay it. The level is not raised here: the press just sends the
 * cost and the slot number.
 */
#include "collection/screens/PopupSlotBuy.h"

#include <string>

#include "data/SlotPrice.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

constexpr engine::Color PRICE_RED{1.0f, 0.2f, 0.2f, 1.0f};

// Null marks a value that is no capacity; GoActive relies on it to leave early.
const char* DescKey(PopupSlotBuy::TYPE type)
{
    switch (type) {
    case PopupSlotBuy::TYPE::MINION_DECK_SLOT: return "uiMinionDeckSlotBuy";
    case PopupSlotBuy::TYPE::MINION_INVEN_SLOT: return "uiMinionInvenSlotBuy";
    case PopupSlotBuy::TYPE::RELIC_INVEN_SLOT: return "uiRelicInvenSlotBuy";
    default: return nullptr;
    }
}

} // namespace

std::optional<int32_t> PopupSlotBuy::PriceOf(TYPE type)
{
    // TYPE, the SUB_TOKEN that holds the current level and the price table share the same numbers,
    // so RELIC_INVEN_SLOT reads sub token 2 and prices slot 2. Reordering one enum would charge
    // for the wrong capacity. A value of -1 or 3 gives no price.
    const auto slot = static_cast<int32_t>(type);
    if (slot < 0 || slot >= static_cast<int32_t>(TYPE::MAX))
        return std::nullopt;
    return SlotPrice::Next(slot, ZULocalUser::Instance().GetSubToken(static_cast<SUB_TOKEN>(slot)));
}

void PopupSlotBuy::SetBuyable(bool on)
{
    engine::Button* btn = _btnBuy.get();
    if (!btn)
        return;
    // DisableButton is preferred where the button has one, so its greying stays in step with the
    // state.
    if (DisableButton* greying = btn->game_object().get<DisableButton>())
        greying->Interactable(on);
    else
        btn->set_interactable(on);
}

void PopupSlotBuy::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    // A missing parameter becomes -1, which matches no case in DescKey and ends in the
    // nothing-to-buy branch.
    const auto type = static_cast<TYPE>(param ? param->GetParamIndex() : -1);
    const char* key = DescKey(type);
    const std::optional<int32_t> price = PriceOf(type);
    // Done before any branch, so no path leaves the listener of a previous capacity attached.
    if (engine::Button* btn = _btnBuy.get())
        btn->on_click.remove_all();

    if (!key) {
        // Not a capacity: nothing to buy.
        if (engine::Text* t = _tCost.get())
            t->set_text("0");
        if (engine::Text* t = _tDesc.get())
            t->set_text("");
        SetBuyable(false);
        return;
    }
    // Without a next level the description is formatted with 0, while the cost text stays empty.
    const int32_t shown = price.value_or(0);
    if (engine::Text* t = _tDesc.get())
        t->set_text(engine::text::format(ScreenParts::Localized(key), shown));
    if (engine::Text* t = _tCost.get())
        t->set_text(price ? std::to_string(*price) : std::string());

    // The price is tested first, so it is never dereferenced when empty.
    const bool buyable = price && ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, *price);
    if (engine::Text* t = _tCost.get())
        t->set_color(buyable ? engine::Color::white() : PRICE_RED);
    SetBuyable(buyable);
    if (buyable && _btnBuy) {
        // Copied out so that the request carries the price on display, whatever changes
        // afterwards.
        const int32_t cost = *price;
        const auto slot = static_cast<int32_t>(type);
        _btnBuy->on_click.add(
            [cost, slot] {
                if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                    api->CallBuySlot(cost, slot);
            },
            this);
    }
}
