#pragma once
// One row of the daily quest popup: each target minion with its kill count
// and bar, the rewards (diamonds, gold as the multiple of this moment's gold
// per second, honor), and the pass and reward buttons. Reset fills it for a
// quest and binds the buttons; UpdateCell follows the counts every frame.
#include <array>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"
#include "state/DailyQuest.h"

class CellDailyQuest : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellDailyQuest";
    static constexpr int NUM_TARGETS = 4;

    // Per target: its holder, the minion's picture in it, the bar and "n/m".
    std::array<engine::Ref<engine::Image>, NUM_TARGETS> _minion;
    std::array<engine::Ref<engine::Image>, NUM_TARGETS> _frameMinion;
    std::array<engine::Ref<engine::Slider>, NUM_TARGETS> _sliderMinion;
    std::array<engine::Ref<engine::Image>, NUM_TARGETS> _sliderFill;
    std::array<engine::Ref<engine::Text>, NUM_TARGETS> _tMinion;
    engine::Ref<engine::Image> _rewardDia;
    engine::Ref<engine::Image> _rewardGold;
    engine::Ref<engine::Image> _rewardHonor;
    engine::Ref<engine::Text> _tRewardDia;
    engine::Ref<engine::Text> _tRewardGold;
    engine::Ref<engine::Text> _tRewardHonor;
    engine::Ref<engine::Button> _btnPass;
    engine::Ref<engine::Button> _btnGetReward;
    engine::Ref<DisableButton> _disBtnPass;
    engine::Ref<DisableButton> _disBtnGetReward;

    // The quest at list position `row`; `list` is reloaded after a pass or
    // a reward.
    void Reset(const DailyQuest& dq, int row, engine::TableView* list);
    void ResetDisplay();
    // The counts, the gold text and the buttons again.
    void UpdateCell();

    const DailyQuest& Shown() const { return _dq; }

private:
    void ShowCounts();
    void ShowGold();
    void ShowButtons();
    void ClickPass();
    void ClickGetReward();
    void Reload();

    DailyQuest _dq;
    int _row = -1;
    engine::Ref<engine::TableView> _tableDailyQuest;
};
