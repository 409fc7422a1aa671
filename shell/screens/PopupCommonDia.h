#pragma once
// The diamond-price confirmation (POPUP_COMMON_DIAMOND): the item id is the
// price in diamonds, the integer argument the question (DESC, text of
// "uiPopup_dia{N}"). The price shows white and confirm is usable while the
// player holds the price, red and unusable otherwise.
//
// Callers always pass the purchase as the action. Shown without one, the
// confirm button only closes the popup, so an earlier purchase can never run
// again from a later show.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupCommonDia : public engine::Component, public IPopup {
public:
    enum class DESC : int32_t {
        DO_REFRESH_SHOP = 0,
        DO_AUTO_QUEST_DIA = 1,
        MAKE_PVP_TICKET_FULL = 2,
        MAKE_DUNGEON_TICKET_FULL = 3,
        MAKE_DUNGEON_SEARCH_FORCE = 4,
        DO_WITHDRAW_MEDAL = 5,
        BUY_MINION_BY_DIA = 6,
        BUY_RELIC_BY_DIA = 7,
        OPEN_MAGIC = 8,
        MAX = 9
    };

    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::Text> _tCost;

    void GoActive() override;
    void GoActive(PopupAction action) override;

    static engine::GameObject* Build(engine::GameObject* parent);

private:
    void Refresh(PopupAction action);
};
