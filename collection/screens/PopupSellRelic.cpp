/*
 * Confirms the sale of one relic, showing the refund and its token. GoActive looks the relic up
 * and prepares the button; the press sells it by id, closes this popup, redraws the relic lists
 * and then closes the detail popup, which would otherwise show a relic that is gone.
 */
#include "collection/screens/PopupSellRelic.h"

#include "collection/ZURelicController.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/Defs.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupSellRelic::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    const uint32_t id = param ? param->GetParam() : 0;
    ZURelicController* relics = engine::find_first<ZURelicController>();
    const ZURelicData* relic = relics ? relics->GetData(id) : nullptr;
    engine::Button* btn = _btnSell.get();
    // Comes before the missing-relic return, so that path also drops the earlier relic's listener.
    if (btn)
        btn->on_click.remove_all();
    if (!relic) {
        // Gone since the detail opened: nothing to sell.
        MinionScreenKit::SetText(_tSellRune, "0");
        MinionScreenKit::SetInteractable(_btnSell, false);
        return;
    }
    MinionScreenKit::SetText(_tSellRune, relic->GetSaleRefund().GetStringNum());
    if (engine::Image* icon = _imgRune.get())
        if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
            ZUSpriteProvider::Apply(icon, icons->_iconTokens, Defs::Index(relic->_token), "_iconTokens");
    // Turned back on explicitly, because an earlier opening may have disabled it.
    MinionScreenKit::SetInteractable(_btnSell, true);
    if (!btn)
        return;
    // The press holds a handle and the id, not the relic pointer, and does nothing if the
    // controller is gone by then.
    engine::Ref<ZURelicController> owner = relics;
    btn->on_click.add(
        [owner, id] {
            ZURelicController* r = owner.get();
            if (!r)
                return;
            r->SellItem(id);
            PopupManager* pm = PopupManager::Instance();
            // Closes the last popup first, while this one is expected to be on top; the detail is
            // then closed by its kind.
            if (pm)
                pm->CloseLastPopup();
            // The reloads follow SellItem so that they draw the lists without the sold relic.
            r->ReloadMainTableV();
            r->ReloadInvenList();
            r->ReloadInvenTableV();
            if (pm)
                pm->ClosePopupIfAlive(POPUP::RELIC_DETAIL);
        },
        this);
}
