/*
 * Shows either a relic's price or the level cap on one button. Reset and ResetMax may follow each
 * other in any order, since each sets the greying, icon and text again. Parts that are not
 * assigned are skipped.
 */
#include "collection/screens/ButtonRelic.h"

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/main/ZUSpriteProvider.h"

DisableButton* ButtonRelic::Greying()
{
    // The search runs once, and an assigned _disBtn is kept. The flag is set even when nothing is
    // found, so a DisableButton added later is not noticed.
    if (!isLoaded) {
        if (!_disBtn)
            _disBtn = game_object().get<DisableButton>();
        isLoaded = true;
    }
    return _disBtn.get();
}

void ButtonRelic::Reset(bool isEnable, TOKEN token0, const ZUDouble& cost0)
{
    if (DisableButton* greying = Greying())
        greying->Interactable(isEnable);
    if (engine::Image* icon = _imgMaterial0.get()) {
        // ResetMax hides the icon, so it has to be shown again here.
        icon->game_object().set_active(true);
        if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
            ZUSpriteProvider::Apply(icon, icons->_iconTokens, Defs::Index(token0), "_iconTokens");
    }
    if (engine::Text* cost = _tCost0.get())
        cost->set_text(cost0.GetStringNum());
}

void ButtonRelic::ResetMax()
{
    if (DisableButton* greying = Greying())
        greying->Interactable(false);
    if (engine::Image* icon = _imgMaterial0.get())
        icon->game_object().set_active(false);
    if (engine::Text* cost = _tCost0.get())
        cost->set_text(ZUDataManager::Instance().GetLocalizedString("uiMaxLevel"));
}

bool ButtonRelic::IsEnabled() const
{
    // Read directly because Greying is not const. Until it is set, the button on this object
    // answers instead.
    if (const DisableButton* greying = _disBtn.get())
        if (const engine::Button* b = greying->_btn.get())
            return b->interactable();
    if (const auto* b = game_object().get<engine::Button>())
        return b->interactable();
    return false;
}
