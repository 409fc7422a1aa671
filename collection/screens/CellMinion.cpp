/*
 * Fills one minion row in two forms: Reset shows an owned minion, ResetNoEffect a kind offered for
 * sale. Whether _minionData holds a record decides the form afterwards, so ResetDisplay and
 * InteractiveUpgrade do nothing on a shop row and InteractiveBuy does nothing on an owned one.
 * ResetDisplay(true) also feeds the level-up count that opens the two quick buttons, and DoUpdate
 * runs the clock that closes them or drops the count.
 */
#include "collection/screens/CellMinion.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;

namespace {

ZUDeckController* Deck() { return engine::find_first<ZUDeckController>(); }

// The DisableButton, when the button has one, takes the state in place of the button itself; only
// a button without one is switched directly.
void Grey(const engine::Ref<DisableButton>& greying, const engine::Ref<engine::Button>& button, bool on)
{
    if (DisableButton* g = greying.get())
        g->Interactable(on);
    else if (engine::Button* b = button.get())
        b->set_interactable(on);
}

} // namespace

void CellMinion::awake()
{
    UnactiveArrowUpgrade();
    UnactiveArrowDetail();
}

void CellMinion::on_enable()
{
    if (engine::Animator* fx = m_fxUpgrade.get())
        fx->game_object().set_active(false);
}

void CellMinion::LoadGreying()
{
    if (_isLoaded)
        return;
    // An unassigned button, or one without a DisableButton, leaves a null reference here, which
    // Grey answers by using the button itself.
    const auto greying = [](const engine::Ref<engine::Button>& b) -> DisableButton* {
        return b ? b->game_object().get<DisableButton>() : nullptr;
    };
    _disBtnUpgrade = greying(_btnUpgrade);
    _disBtnBuy = greying(_btnBuy);
    _disBtnBuyDia = greying(_btnBuyDia);
    _isLoaded = true;
}

void CellMinion::Reset(const ZUMinionData& md)
{
    LoadGreying();
    _minionData = md;
    _index = md._index;
    // The record must be stored before this call, which reads it. Passing false keeps a mere
    // refill from playing the effect or counting as a level-up.
    ResetDisplay(false);
    SetShown(_btnUpgrade, true);
    SetShown(_btnBuy, false);
    SetShown(_btnBuyDia, false);
    SetShown(m_fxUpgrade, false);
    SetShown(_tRevMaterial.get(), false);
    SetShown(_btnUpgrade1, false);
    SetShown(_btnUpgrade2, false);
    // A row filled again for another minion must not inherit the count or the open state of the
    // previous one.
    ClearSlide();
}

void CellMinion::ResetNoEffect(int32_t index, TYPE_SHOP_ITEM type)
{
    LoadGreying();
    // Dropping the record comes first, because InteractiveBuy below returns at once while the row
    // still holds an owned minion.
    _minionData.reset();
    _index = index;
    _typeShop = type;
    SetShown(_btnUpgrade, false);
    SetShown(_btnUpgrade1, false);
    SetShown(_btnUpgrade2, false);
    ClearSlide();
    SetShown(_btnBuy, type == TYPE_SHOP_ITEM::NORMAL);
    SetShown(_btnBuyDia, type == TYPE_SHOP_ITEM::SPEND_DIA);
    if (FrameMinion* frame = _frameMinion.get())
        frame->Reset(index, 0, true);
    SetText(_tName, engine::text::format("{0}", MinionScreenKit::Name(index)));
    // The rank is clamped because it indexes COST_MINION: a rank of -1 reads entry 0, and one of
    // MAX_RANK_MINION reads the last entry. InteractiveBuy clamps the same way, so the price shown
    // is the price tested.
    const int32_t rank = std::clamp(MinionScreenKit::Rank(index), 0, Defs::MAX_RANK_MINION - 1);
    SetText(_tCostBuy, engine::text::format("{0}", Defs::COST_MINION[static_cast<size_t>(rank)]));
    SetText(_tCostBuyDia, engine::text::format("{0}", Defs::COST_MINION_DIA));
    InteractiveBuy();
    ShowStats(Formula::GetSpecOrigin(index, 0, 0), index);
    SetShown(m_fxUpgrade, false);
    bool material = false;
    const ZUDeckController* deck = Deck();
    // One owned target is enough for the mark. A null list or a missing deck controller leaves it
    // hidden.
    if (const std::vector<int32_t>* targets = ZUDataManager::Instance().GetListRevMinionIndex_ForMaterial(index))
        for (int32_t target : *targets)
            material = material || (deck && deck->HasMinionIndex(target));
    SetShown(_tRevMaterial.get(), material);
}

// Takes a fresh copy from the roster by id before drawing, and keeps the old copy when the roster
// no longer returns that id. With withUpgradeFx the call stands for one level-up made, so it must
// be passed once per level-up.
void CellMinion::ResetDisplay(bool withUpgradeFx)
{
    if (!_minionData)
        return;
    // The roster's record is the current one; the copy only names it.
    if (const ZUDeckController* deck = Deck())
        if (const ZUMinionData* live = deck->GetData(_minionData->GetId()))
            _minionData = *live;
    const ZUMinionData& md = *_minionData;
    if (FrameMinion* frame = _frameMinion.get())
        frame->Reset(md._index, md._reinforce, true);
    // The arguments are numbered out of order: level 12 of a minion named X reads "Lv.12 X", with
    // only the level coloured.
    SetText(_tName, engine::text::format("<color=#885A00FF>Lv.{1}</color> {0}", MinionScreenKit::Name(md._index),
                                         md._level));
    if (md._level < Defs::GetMaxLevelRank(md._rank)) {
        const ZUDeckController* deck = Deck();
        const ZUDouble cost =
            deck ? deck->GetCostLevupMinion(MinionScreenKit::Rank(md._index), md._level, 1) : ZUDouble();
        SetText(_tCostUpgrade, engine::text::format("{0}", cost.GetStringNum()));
    } else {
        SetText(_tCostUpgrade, ScreenParts::Localized("uiMaxLevel"));
    }
    InteractiveUpgrade();
    ShowStats(MinionScreenKit::OwnedSpec(md), md._index);
    if (!withUpgradeFx)
        return;
    if (engine::Animator* fx = m_fxUpgrade.get()) {
        // The object is switched on before the trigger because on_enable and Reset leave it off.
        fx->game_object().set_active(true);
        fx->set_trigger("upgrade");
    }
    // Counting comes before the refresh below, so the level-up that opens the quick buttons also
    // passes them the new level.
    ClickUpgradeForSlide();
    if (_isStatusSlide)
        for (const auto& quick : {_btnUpgrade1, _btnUpgrade2})
            if (MinionUpgradeButton* b = quick.get())
                b->DisplayReset(md._level);
}

void CellMinion::ShowStats(const SpecMinion& spec, int32_t index)
{
    SetText(_tAtk, spec.atkNum.GetStringNum());
    SetText(_tHp, spec.hpNum.GetStringNum());
    SetText(_tDefP, spec.defPhysicNum.GetStringNum());
    SetText(_tDefM, spec.defMagicNum.GetStringNum());
    const ZU_DB::MinionParam* param = MinionScreenKit::Param(index);
    // A kind without parameters falls back to the physical attack sprite.
    if (engine::Image* img = _imgAtk.get())
        img->set_sprite(param && param->IsMagicAtk() != 0 ? _spriteAtkMagic : _spriteAtkPhysic);
}

// Greys the button at the level cap, without a deck controller, or when gold is short of the
// one-level cost that ResetDisplay prints. It uses the stored copy, so the level is as fresh as
// the last fill or ResetDisplay.
void CellMinion::InteractiveUpgrade()
{
    if (!_minionData)
        return;
    const ZUMinionData& md = *_minionData;
    bool on = false;
    if (md._level < Defs::GetMaxLevelRank(md._rank)) {
        const ZUDeckController* deck = Deck();
        on = deck && ZULocalUser::Instance().IsFullToken(
                         TOKEN::GOLD, deck->GetCostLevupMinion(MinionScreenKit::Rank(md._index), md._level, 1));
    }
    Grey(_disBtnUpgrade, _btnUpgrade, on);
}

void CellMinion::InteractiveBuy()
{
    if (_minionData)
        return;
    ZULocalUser& user = ZULocalUser::Instance();
    if (_typeShop == TYPE_SHOP_ITEM::SPEND_DIA) {
        Grey(_disBtnBuyDia, _btnBuyDia, user.IsFullToken(TOKEN::DIAMOND, Defs::COST_MINION_DIA));
        return;
    }
    const int32_t rank = std::clamp(MinionScreenKit::Rank(_index), 0, Defs::MAX_RANK_MINION - 1);
    Grey(_disBtnBuy, _btnBuy, user.IsFullToken(TOKEN::MEDAL, Defs::COST_MINION[static_cast<size_t>(rank)]));
}

void CellMinion::SetLevelUpCaption(const std::string& text) { SetText(_tuiLevelUp, text); }
void CellMinion::SetBuyCaption(const std::string& text) { SetText(_tuiBuy, text); }

// While the quick buttons are out, a level-up only restarts their closing clock. Otherwise it adds
// to the count, and only the first one starts the clock, so the time allowed runs from the first
// level-up and not from the latest.
void CellMinion::ClickUpgradeForSlide()
{
    if (_isStatusSlide) {
        _elapsForSlide = 0.0f;
        return;
    }
    ++_countForSlide;
    if (!_isCountingForSlide) {
        _isCountingForSlide = true;
        _elapsForSlide = 0.0f;
    }
    if (_countForSlide >= 3)
        SlideOn();
}

// Both phases share _elapsForSlide, and opening does not reset it. Level-ups at 0, 0.8 and 1.5 s
// open the buttons with the clock at 1.5, so with no further level-up they close 2.5 s later, once
// it passes 4. With only two by then, the count is dropped after 2 s and the next level-up counts
// as the first.
void CellMinion::DoUpdate(float dt)
{
    if (_isStatusSlide) {
        _elapsForSlide += dt;
        if (_elapsForSlide > DURATION_FOR_POINT) {
            SlideOff();
            ClearSlide();
        }
    } else if (_isCountingForSlide) {
        _elapsForSlide += dt;
        if (_elapsForSlide > DURATION_FOR_SPREAD)
            ClearSlide();
    }
}

void CellMinion::SlideOn()
{
    _isStatusSlide = true;
    _up1Unit = 10;
    _up2Unit = 100;
    if (!_minionData)
        return;
    const ZUMinionData& md = *_minionData;
    const std::pair<const engine::Ref<MinionUpgradeButton>*, int32_t> quick[] = {{&_btnUpgrade1, _up1Unit},
                                                                                 {&_btnUpgrade2, _up2Unit}};
    for (const auto& [button, unit] : quick)
        if (MinionUpgradeButton* b = button->get()) {
            b->game_object().set_active(true);
            b->Reset(md.GetId(), md._index, md._level, unit);
        }
    for (const auto& fx : {m_fxBtnUpgrade1, m_fxBtnUpgrade2})
        if (engine::Animator* a = fx.get())
            a->set_trigger("slide");
}

// Only hides the buttons; the caller follows with ClearSlide, without which the row would still
// count as open.
void CellMinion::SlideOff()
{
    SetShown(_btnUpgrade1, false);
    SetShown(_btnUpgrade2, false);
}

void CellMinion::ClearSlide()
{
    _isStatusSlide = false;
    _isCountingForSlide = false;
    _elapsForSlide = 0.0f;
    _countForSlide = 0;
}

void CellMinion::ActiveArrowUpgrade() { SetShown(_fxArrowUpgrade.get(), true); }
void CellMinion::UnactiveArrowUpgrade() { SetShown(_fxArrowUpgrade.get(), false); }
void CellMinion::ActiveArrowDetail() { SetShown(_fxArrowDetail.get(), true); }
void CellMinion::UnactiveArrowDetail() { SetShown(_fxArrowDetail.get(), false); }
