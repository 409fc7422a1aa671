#pragma once
// One of the two slide-out buttons of a quest row: upgrades its quest by
// several levels at once, showing the levels and their price; enabled while
// the gold covers it. A button aiming at the quest buff upgrades exactly to
// the buff's level.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"

class QuestUpgradeButton : public engine::Component {
public:
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Text> _tUpgradeUnit;
    engine::Ref<engine::Text> _tCost;

    // Quest `indexQ` at level `curLev` (0-based), `upgradeUnit` levels.
    void Reset(int indexQ, int curLev, int upgradeUnit, bool isBuffSlide);
    // The quest is now at `curLev`: a buff button takes the levels still
    // missing; the price and enabling follow.
    void DisplayReset(int curLev);

    int UpgradeUnit() const { return _upgradeUnit; }
    bool IsBuffSlide() const { return _isBuffSlide; }

protected:
    void awake() override;

private:
    void Display(int curLev);

    int _upgradeUnit = 0;
    int _indexQ = -1;
    bool _isBuffSlide = false;
};
