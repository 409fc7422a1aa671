#pragma once
// POPUP_WITHDRAW_MINION (item id: the minion): the medal withdrawal's
// confirmation, its diamond price and the medals that come back. The confirm
// button runs the given action; the reply closes the popup.
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupWithdrawMinion : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::Text> _tSellMedal;
    engine::Ref<engine::Button> _btnSell;

    void GoActive() override {}
    void GoActive(PopupAction action) override;
};
