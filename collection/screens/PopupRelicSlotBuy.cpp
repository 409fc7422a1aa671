/*
 * Offers one locked gear slot for diamonds and sends the purchase to the server. GoActive works
 * out the price and whether the user can pay, then colours the price, sets the button and attaches
 * the purchase only when it is possible. The balance is checked again on the press.
 */
#include "collection/screens/PopupRelicSlotBuy.h"

#include <string>

#include "collection/ZURelicController.h"
#include "collection/screens/MinionScreenKit.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PanelParam.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

void PopupRelicSlotBuy::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    // Without a parameter the gear is -1, which fails the range check below and leaves the button
    // disabled.
    const int32_t gear = param ? param->GetParamIndex() : -1;
    const ZURelicController* relics = engine::find_first<ZURelicController>();
    // With no controller in the scene, the price for step 0 is shown instead.
    const int32_t price = relics ? relics->GetBuySlotPrice() : ZURelicController::GetSlotPrice(0);
    MinionScreenKit::SetText(_tCost, engine::text::format("{0}", price));
    MinionScreenKit::SetText(
        _tDesc, engine::text::format(ScreenParts::Localized("relicSlotBuy"),
                                     ScreenParts::Localized("uiGear_" + std::to_string(gear)), price));
    const bool valid = gear >= 0 && gear < ZURelicController::NUM_GEARS;
    const bool buyable = valid && ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price);
    MinionScreenKit::SetColour(_tCost, buyable ? engine::Color::white() : MinionScreenKit::RED);
    engine::Button* btn = _btnBuy.get();
    if (!btn)
        return;
    // Cleared before the early return below, so a listener from an earlier opening cannot buy that
    // other gear's slot.
    btn->on_click.remove_all();
    // DisableButton, where present, takes over the enabling; otherwise the button is set directly.
    if (DisableButton* greying = btn->game_object().get<DisableButton>())
        greying->Interactable(buyable);
    else
        btn->set_interactable(buyable);
    if (!buyable)
        return;
    // The price is captured by value, so the amount checked and sent is the one displayed.
    btn->on_click.add(
        [price, gear] {
            // The balance may have dropped since the popup opened.
            if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price)) {
                ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
                return;
            }
            if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                api->CallBuyRelicSlot(price, gear);
        },
        this);
}
