#pragma once
// One row of the quest list: the quest's name and level, its cycle reward and
// the gold one more level adds, its time bar and remaining time, and the open
// (with its price), start and upgrade (with its price) buttons. The quest
// controller fills it (Reset) and binds its buttons; a reused row keeps
// nothing of the quest it showed before.
#include <cstdint>

#include "data/ZUDouble.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"
#include "state/QuestData.h"

class QuestElement : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "QuestElement";

    int _questIndex = -1;
    engine::Ref<engine::Text> _txtLev;
    engine::Ref<engine::Text> txtOpenCost;
    engine::Ref<engine::Text> txtStart;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textUpgradeCost;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Text> textUpgradeReward;
    engine::Ref<engine::Image> imgNotOpen;
    engine::Ref<engine::Image> imgStart;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Slider> sliderTime;
    // The bar's drawn fill: stretched over the share of the cycle done.
    engine::Ref<engine::Image> imgTimeFill;
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<DisableButton> _disBtnOpen;

    // The whole row for one quest: prices, reward, running or idle, time bar
    // share `per` (0..1 of the cycle done) and the seconds left.
    void Reset(const QuestData& qd, const ZUDouble& curOpen, const ZUDouble& curUpgradeCost,
               const ZUDouble& curRewardPlus, const ZUDouble& curReward, bool isUpgrading, float per,
               double remainTime);
    // Open price; the button is on when the gold covers it.
    void UpdateOpen(const ZUDouble& curOpenCost);
    // Level, upgrade price and rewards.
    void DisplayUpgrade(const QuestData& qd, const ZUDouble& curUpgradeCost, const ZUDouble& curRewardPlus,
                        const ZUDouble& curReward);
    void UpdateUpgrade(const ZUDouble& curUpgradeCost);
    void UpdateReward(const ZUDouble& curRewardPlus, const ZUDouble& curReward);
    void UpdateTime(float per, double remainTime);
    // Running: the start button gives way to the quest icon.
    void DisplayStart();
    // Just opened: the upgrade and start buttons replace the open button.
    void DisplayOpen();
    // Back to idle after a cycle, showing the full cycle time.
    void DisplayCompleteQuest(double time);
    void DisButtonUpgrade(bool isOn);
    void DisButtonOpen(bool isOn);

private:
    void ShowStartButton(bool show);
};
