#pragma once
// One row of the quest list: the quest's name and level, its cycle reward and
// the gold one more level adds, its time bar and remaining time, the open
// (with its price), start, upgrade (with its price) and info buttons, and
// the quest-buff label. Three upgrades within 2 s bring out the slide: two
// buttons of several levels at once (or the levels still missing for the
// quest buff), which go back 5 s after the last of the upgrades that kept
// them out (scaled time). The quest controller fills it (Reset) and binds
// the open, start and upgrade buttons; a reused row keeps nothing of the
// quest it showed before.
#include <cstdint>

#include "data/ZUDouble.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "economy/screens/QuestUpgradeButton.h"
#include "shell/main/DisableButton.h"
#include "state/QuestData.h"

class QuestElement : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "QuestElement";
    // Upgrades counted within this window bring out the slide ...
    static constexpr float DURATION_FOR_SPREAD = 2.0f;
    // ... which stays out this long after the last of them.
    static constexpr float DURATION_FOR_POINT = 5.0f;
    static constexpr int UPGRADES_FOR_SLIDE = 3;

    int _questIndex = -1;
    engine::Ref<engine::Text> _txtLev;
    engine::Ref<engine::Text> txtOpenCost;
    engine::Ref<engine::Text> txtStart;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textUpgradeCost;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Text> textUpgradeReward;
    engine::Ref<engine::Text> _tuiBuff;
    engine::Ref<engine::Text> _tBuffOnOff;
    engine::Ref<engine::Image> imgNotOpen;
    engine::Ref<engine::Image> imgStart;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Slider> sliderTime;
    // The bar's drawn fill: stretched over the share of the cycle done.
    engine::Ref<engine::Image> imgTimeFill;
    engine::Ref<QuestUpgradeButton> btnUpgrade1;
    engine::Ref<QuestUpgradeButton> btnUpgrade2;
    engine::Ref<engine::Animator> m_fxBtnUpgrade1;
    engine::Ref<engine::Animator> m_fxBtnUpgrade2;
    engine::Ref<engine::Animator> m_fxUpgrade;
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<DisableButton> _disBtnOpen;
    engine::Ref<engine::GameObject> _fxStartArrow;
    engine::Ref<engine::GameObject> _fxOpenArrow;

    // The whole row for one quest: prices, reward, running or idle, time bar
    // share `per` (0..1 of the cycle done) and the seconds left.
    void Reset(const QuestData& qd, const ZUDouble& curOpen, const ZUDouble& curUpgradeCost,
               const ZUDouble& curRewardPlus, const ZUDouble& curReward, bool isUpgrading, float per,
               double remainTime);
    // Open price; the button is on when the gold covers it.
    void UpdateOpen(const ZUDouble& curOpenCost);
    // Level, upgrade price, rewards and the quest-buff label; with the
    // effect after an upgrade, which also counts towards the slide.
    void DisplayUpgrade(const QuestData& qd, const ZUDouble& curUpgradeCost, const ZUDouble& curRewardPlus,
                        const ZUDouble& curReward, bool isBuffOn, bool withUpgradeFx);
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

    // ---- The slide ----------------------------------------------------------------
    // After every successful upgrade of the row.
    void ClickUpgradeForSlide();
    // Every frame while the row is shown; dt in scaled seconds.
    void DoUpdate(float dt);
    void SlideOn();
    void SlideOff();
    bool IsSlideShown() const { return _isStatusSlide; }
    bool IsBuffSlide() const { return _isStatusBuffSlide; }

    // ---- Tutorial arrows ----------------------------------------------------------
    void ActiveArrowOpen();
    void UnactiveArrowOpen();
    void ActiveArrowStart();
    void UnactiveArrowStart();
    void NotifyBecameVisible() {}

protected:
    // A row shown again drops an upgrade effect it was playing.
    void on_enable() override;

private:
    void ShowStartButton(bool show);
    void ShowBuffLabel(bool isBuffOn);
    void ClearSlide();
    void ShowSlideButton(const engine::Ref<QuestUpgradeButton>& button, const engine::Ref<engine::Animator>& fx,
                         int level, int unit, bool aimsAtBuff);

    bool _isStatusSlide = false;
    bool _isCountingForSlide = false;
    float _elapsForSlide = 0.0f;
    int _countForSlide = 0;
    int _up1Unit = 0;
    int _up2Unit = 0;
    bool _isStatusBuffSlide = false;
    int _level = 0;
};
