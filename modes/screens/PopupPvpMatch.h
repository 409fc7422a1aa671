#pragma once
// The matched opponent (POPUP_PVP_MATCH, "UI/Popup/Pvp Detail"): the weekly
// close time, both players' flags, names, ratings and attack and defence
// results, both decks (12 minions, 10 relics each, strongest first), the
// diamonds held and the tickets. Start fights with a ticket, or offers the
// full ticket set for 150 diamonds without one; Change asks for another
// opponent for 3 diamonds, and Start waits for that opponent.
#include <vector>

#include "collection/screens/FrameMinion.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/main/PvpEnemyData.h"
#include "state/ZUItem.h"

class PopupPvpMatch : public engine::Component, public IPopup {
public:
    static constexpr int NUM_MINIONS = 12;
    static constexpr int NUM_RELICS = 10;
    static constexpr int COST_CHANGE = 3;

    engine::Ref<engine::Text> _tLeagueSec;
    engine::Ref<engine::Text> _tUserName;
    engine::Ref<engine::Text> _tEnemyUID;
    engine::Ref<engine::Text> _tEnemyName;
    engine::Ref<engine::Text> _tRating;
    engine::Ref<engine::Text> _tEnemyRating;
    engine::Ref<engine::Text> _tAtkWinLose;
    engine::Ref<engine::Text> _tDefWinLose;
    engine::Ref<engine::Text> _tEnemyAtkWinLose;
    engine::Ref<engine::Text> _tEnemyDefWinLose;
    engine::Ref<engine::Text> _tDia;
    engine::Ref<engine::Text> _tPvpTicket;
    engine::Ref<engine::Image> _imgNation;
    engine::Ref<engine::Image> _imgEnamyNation;
    engine::Ref<engine::Button> _btnStartPvp;
    engine::Ref<engine::Button> _btnChange;
    std::vector<engine::Ref<engine::GameObject>> _minionMy;
    std::vector<engine::Ref<engine::GameObject>> _minionEnemy;
    std::vector<engine::Ref<engine::GameObject>> _relicMy;
    std::vector<engine::Ref<engine::GameObject>> _relicEnemy;

    void GoActive() override { RefreshWithMatchedEnemy(); }
    void GoActive(PopupAction) override {}
    void RefreshWithMatchedEnemy();

    // Reinforce descending, equal reinforce by rank descending.
    static int CompareReinforce(const ZUItem& itemX, const ZUItem& itemY);
    // Level descending.
    static int CompareReinforcePVPData(const PvpEnemyData& itemX, const PvpEnemyData& itemY);

    void ClickStart();
    void ClickChange();

protected:
    void awake() override { BindButtons(); }

private:
    // Once, as soon as the buttons are known.
    void BindButtons();
    void LoadOnce();

    std::vector<engine::Ref<FrameMinion>> _minionFrameMy;
    std::vector<engine::Ref<FrameMinion>> _minionFrameEnemy;
    std::vector<engine::Ref<FrameRelic>> _relicFrameMy;
    std::vector<engine::Ref<FrameRelic>> _relicFrameEnemy;
    std::vector<ZUItem> _deckMinions;
    std::vector<ZUItem> _deckRelics;
    std::vector<PvpEnemyData> _enemyMinions;
    std::vector<PvpEnemyData> _enemyRelics;
    bool isLoaded = false;
    bool _isBound = false;
};
