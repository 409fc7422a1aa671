#pragma once
// A row of the minion tab's deck and shop lists.
// Deck form: the owned minion's portrait, "Lv.N name", the battle statistics,
// the level-up button with the gold cost of one level ("uiMaxLevel" at the
// cap, rank x 100 + 800), and the quick x10 / x100 buttons, which slide out
// after three level-ups within 2 s of the first and go back 4 s after the
// last level-up made while they are out.
// Shop form: the kind's portrait and name, its base statistics, the medal or
// diamond buy button with its price, and the "revolution material" mark when
// it is a material of a kind the player owns.
// Buttons that cannot be pressed stay visible, greyed. The roster fills the
// row and binds its presses (IMinionCell).
#include <cstdint>
#include <optional>
#include <string>

#include "collection/IMinionCells.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionUpgradeButton.h"
#include "data/SpecMinion.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"

class CellMinion : public engine::TableCell, public IMinionCell {
public:
    static constexpr float DURATION_FOR_SPREAD = 2.0f;
    static constexpr float DURATION_FOR_POINT = 4.0f;

    engine::Ref<FrameMinion> _frameMinion;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Button> _btnLeft;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Button> _btnBuy;
    engine::Ref<engine::Button> _btnBuyDia;
    engine::Ref<engine::Text> _tCostUpgrade;
    engine::Ref<engine::Text> _tCostBuy;
    engine::Ref<engine::Text> _tCostBuyDia;
    engine::Ref<engine::Text> _tuiBuy;
    engine::Ref<engine::Text> _tuiLevelUp;
    engine::Ref<engine::GameObject> _tRevMaterial;
    engine::Ref<engine::Image> _imgAtk;
    engine::Ref<engine::Text> _tAtk;
    engine::Ref<engine::Text> _tHp;
    engine::Ref<engine::Text> _tDefP;
    engine::Ref<engine::Text> _tDefM;
    std::string _spriteAtkPhysic;
    std::string _spriteAtkMagic;
    engine::Ref<engine::Animator> m_fxUpgrade;
    engine::Ref<MinionUpgradeButton> _btnUpgrade1;
    engine::Ref<MinionUpgradeButton> _btnUpgrade2;
    engine::Ref<engine::Animator> m_fxBtnUpgrade1;
    engine::Ref<engine::Animator> m_fxBtnUpgrade2;
    engine::Ref<engine::GameObject> _fxArrowUpgrade;
    engine::Ref<engine::GameObject> _fxArrowDetail;

    // ---- IMinionCell ----
    void Reset(const ZUMinionData& md) override;
    void ResetNoEffect(int32_t index, TYPE_SHOP_ITEM type) override;
    void ResetDisplay(bool withUpgradeFx) override;
    void InteractiveUpgrade() override;
    void InteractiveBuy() override;
    void DoUpdate(float dt) override;
    uint32_t GetMinionId() const override { return _minionData ? _minionData->GetId() : 0; }
    engine::Button* GetLeftButton() override { return _btnLeft.get(); }
    engine::Button* GetUpgradeButton() override { return _btnUpgrade.get(); }
    engine::Button* GetBuyButton() override { return _btnBuy.get(); }
    engine::Button* GetBuyDiaButton() override { return _btnBuyDia.get(); }
    void SetLevelUpCaption(const std::string& text) override;
    void SetBuyCaption(const std::string& text) override;
    void ActiveArrowUpgrade() override;
    void UnactiveArrowUpgrade() override;
    void ActiveArrowDetail() override;
    void UnactiveArrowDetail() override;

    // A level-up of the row's minion: the quick-slide count.
    void ClickUpgradeForSlide();
    bool IsStatusSlide() const { return _isStatusSlide; }
    bool IsCountingForSlide() const { return _isCountingForSlide; }
    int32_t GetIndex() const { return _index; }
    TYPE_SHOP_ITEM GetTypeShop() const { return _typeShop; }

protected:
    void awake() override;
    // A row shown again does not replay the level-up effect.
    void on_enable() override;

private:
    void LoadGreying();
    void ShowStats(const SpecMinion& spec, int32_t index);
    void SlideOn();
    void SlideOff();
    void ClearSlide();

    std::optional<ZUMinionData> _minionData;
    int32_t _index = 0;
    TYPE_SHOP_ITEM _typeShop = TYPE_SHOP_ITEM::NORMAL;
    engine::Ref<DisableButton> _disBtnUpgrade;
    engine::Ref<DisableButton> _disBtnBuy;
    engine::Ref<DisableButton> _disBtnBuyDia;
    bool _isStatusSlide = false;
    bool _isCountingForSlide = false;
    float _elapsForSlide = 0.0f;
    int32_t _countForSlide = 0;
    int32_t _up2Unit = 100;
    int32_t _up1Unit = 10;
    bool _isLoaded = false;
};
