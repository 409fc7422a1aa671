#pragma once
// POPUP_SELL_MINION (item id: the minion): the sale's confirmation with the
// medals it brings, the rank price plus the reinforcement medals. Selling
// sends the request and closes; the medals come with the server's reply.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupSellMinion : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tQuestion;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tDo;
    engine::Ref<engine::Text> _tSellMedal;
    engine::Ref<engine::Button> _btnSell;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
