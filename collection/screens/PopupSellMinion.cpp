/*
 * Asks for confirmation before a minion is sold and shows the medals the sale brings. GoActive
 * fills the texts from the minion's id and attaches the sale only if a medal value was found; the
 * press hands the id to the deck controller and closes the popup.
 */
#include "collection/screens/PopupSellMinion.h"

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "collection/screens/MinionMedals.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/screens/ScreenParts.h"

void PopupSellMinion::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    const uint32_t id = param ? param->GetParam() : 0;
    for (auto [text, key] : {std::pair{_tTitle.get(), "uiSellMinion"}, {_tQuestion.get(), "uiWillYouSellMinion"},
                             {_tDesc.get(), "uiSellMinionDesc"}, {_tDo.get(), "uiDoSell"}})
        if (text)
            text->set_text(ScreenParts::Localized(key));
    // An empty value means the minion is not owned: the medal text goes blank and the button is
    // left without an action.
    const std::optional<ZUDouble> medals = MinionMedals::Sale(id);
    if (engine::Text* t = _tSellMedal.get())
        t->set_text(medals ? medals->GetStringNum() : std::string());
    engine::Button* btn = _btnSell.get();
    if (!btn)
        return;
    // Removed before the ownership check, so a press can never sell the minion of an earlier
    // opening.
    btn->on_click.remove_all();
    if (!medals) {
        spdlog::warn("PopupSellMinion: minion {} is not owned", id);
        return;
    }
    btn->on_click.add(
        [id] {
            // The controller is looked up on the press rather than kept from the opening, when it
            // might have been another or none.
            if (ZUDeckController* deck = engine::find_first<ZUDeckController>())
                deck->SellItem(id);
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
        },
        this);
}
