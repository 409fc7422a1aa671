#pragma once
// One row of the magic list on the magic tab: the magic's framed icon, its
// name and level, the description of its current level, and either the open
// button with its diamond price (closed magic) or the upgrade button with its
// honor price (opened magic). The info button opens the magic's level list.
// The magic controller binds the open and upgrade buttons.
#include <memory>

#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"
#include "weapons/IMagicCell.h"
#include "weapons/ZUMagicData.h"
#include "weapons/screens/FrameMagic.h"

class CellMagic : public engine::TableCell, public IMagicCell {
public:
    static constexpr const char* REUSE_ID = "CellMagic";

    std::shared_ptr<ZUMagicData> _magicData;
    engine::Ref<FrameMagic> _magicFrame;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Button> _btnOpen;
    engine::Ref<engine::Text> _tuiOpen;
    engine::Ref<engine::Text> _tOpenCost;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Text> _tuiUpgrade;
    engine::Ref<engine::Text> _tCost;
    engine::Ref<engine::Button> _btnInfo;
    engine::Ref<engine::Animator> m_fxUpgrade;
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<DisableButton> _disBtnOpen;

    void Reset(std::shared_ptr<ZUMagicData> magicD) override;
    // Draws the record again (its state or the balances may have changed).
    void ResetDisplay() override;
    void FxUpgrade() override;
    engine::Button* GetUpgradeButton() override { return _btnUpgrade.get(); }
    engine::Button* GetOpenButton() override { return _btnOpen.get(); }

protected:
    // A reused cell does not replay an earlier row's upgrade effect.
    void on_enable() override;

private:
    void HideFxUpgrade();

    bool _isLoaded = false;
};
