#pragma once
// One quick multi-level button of a deck row (x10 or x100): the levels a
// press buys (fewer when the cap is nearer), their gold cost, and the press
// that buys them. Its enabling is refreshed only by Reset and DisplayReset.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"

class MinionUpgradeButton : public engine::Component {
public:
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Text> _tUpgradeUnit;
    engine::Ref<engine::Text> _tCost;

    void Reset(uint32_t mid, int32_t indexQ, int32_t curLev, int32_t upgradeUnit);
    // The minion reached curLev: hides itself at the cap, else redraws.
    void DisplayReset(int32_t curLev);
    int32_t GetUpgradeUnit() const { return _upgradeUnit; }

protected:
    void awake() override;

private:
    void Draw(int32_t curLev);

    int32_t _upgradeUnit = 0;
    int32_t _indexQ = 0;
    uint32_t _mid = 0;
    int32_t _askedUnit = 0;
};
