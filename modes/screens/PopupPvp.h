#pragma once
// A small league panel a screen may place anywhere (no POPUP number opens
// it): rating, tickets out of 5 and the ticket refill time; its match button
// shows the match popup.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupPvp : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Button> _btnMatch;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tTickets;
    engine::Ref<engine::Text> _tRemainTime;

    void GoActive() override;
    void GoActive(PopupAction) override {}

protected:
    void awake() override { BindMatch(); }
    void start() override { BindMatch(); }

private:
    // Once, as soon as the button is known.
    void BindMatch();

    bool _isBound = false;
};
