#pragma once
// The won PVP battle's popup (POPUP_WIN_PVP): id = the rating gained,
// argument = the honor paid. Shows "+gain", the current rating, the 10
// diamonds and the honor.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupWinPvp : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _txtPvpReward;
    engine::Ref<engine::Text> _txtPvpRating;
    engine::Ref<engine::Text> _txtPvpDia;
    engine::Ref<engine::Text> _txtPvpHonor;

    void GoActive() override;
    void GoActive(PopupAction) override {}
};
