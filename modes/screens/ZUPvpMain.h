#pragma once
// The league view of the PVP panel: the league's title with the weekly and
// monthly close times, the player's name, rating, tickets and refill time,
// the match button, the previous-leagues button and the page toggles that
// need server data. Until the league values have come it shows "...", "?"
// tickets and no control can be pressed.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class ZUPvpMain : public engine::Component {
public:
    engine::Ref<engine::Button> _btnMatch;
    engine::Ref<engine::Button> _btnOldTop100;
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tMonthlyLeagueRemainTime;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tTickets;
    engine::Ref<engine::Text> _tRemainTime;
    engine::Ref<engine::Toggle> _toggleRanking;
    engine::Ref<engine::Toggle> _toggleRecord;
    engine::Ref<engine::Toggle> _toggleTop100;

    void Show(bool isShow);
    void Clear();
    // The controller's league values; marks the view as filled.
    void RefreshInfo();
    // The closed league: cleared, with the tallying notices.
    void RefreshLeagueClose();

private:
    void SetControlsInteractable(bool isOn);
};
