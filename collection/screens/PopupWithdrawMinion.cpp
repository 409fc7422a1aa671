/*
 * Shows what withdrawing a minion's reinforcement medals costs and returns, and hands the confirm
 * press to the caller's action. Only the overload that takes an action does any work.
 */
#include "collection/screens/PopupWithdrawMinion.h"

#include <string>

#include "collection/screens/MinionMedals.h"
#include "data/Defs.h"
#include "engine/GameObject.h"
#include "shell/PanelParam.h"

void PopupWithdrawMinion::GoActive(PopupAction action)
{
    const PanelParam* param = game_object().get<PanelParam>();
    // A missing parameter is looked up as id 0; no result leaves the medal text blank.
    const std::optional<ZUDouble> medals = MinionMedals::Reinforcement(param ? param->GetParam() : 0);
    if (engine::Text* t = _tCost.get())
        t->set_text(std::to_string(Defs::COST_WITHDRAW_MEDAL));
    if (engine::Text* t = _tSellMedal.get())
        t->set_text(medals ? medals->GetStringNum() : std::string());
    if (engine::Button* btn = _btnSell.get()) {
        // Replaces the action of the previous opening; an empty one leaves the button without
        // effect.
        btn->on_click.remove_all();
        if (action)
            btn->on_click.add(std::move(action), this);
    }
}
