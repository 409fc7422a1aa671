/*
 * Offers a purchase of several levels for one minion, at most up to its rank's level cap. Reset
 * stores the minion and the requested step and rewires the click; DisplayReset applies the same
 * request to a new level. Both go through Draw, which sets the step, label, cost and enabling
 * together, so the click passes on the step that the label last announced.
 */
#include "collection/screens/MinionUpgradeButton.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/Defs.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

void MinionUpgradeButton::awake()
{
    // References assigned beforehand are kept; an empty one is filled from the button's own
    // object.
    if (!_btnUpgrade)
        _btnUpgrade = game_object().get<engine::Button>();
    if (!_disBtnUpgrade)
        _disBtnUpgrade = game_object().get<DisableButton>();
}

void MinionUpgradeButton::Reset(uint32_t mid, int32_t indexQ, int32_t curLev, int32_t upgradeUnit)
{
    _mid = mid;
    _indexQ = indexQ;
    _askedUnit = upgradeUnit;
    Draw(curLev);
    if (engine::Button* b = _btnUpgrade.get()) {
        // Reset may run again on the same button, and without this one press would call the deck
        // once for each earlier Reset.
        b->on_click.remove_all();
        engine::Ref<MinionUpgradeButton> self = this;
        // The unit is read at the press: DisplayReset may have lowered it.
        b->on_click.add(
            [self] {
                MinionUpgradeButton* me = self.get();
                ZUDeckController* deck = engine::find_first<ZUDeckController>();
                if (me && deck && me->_upgradeUnit > 0)
                    deck->ClickEndLong(me->_mid, me->_upgradeUnit);
            },
            this);
    }
}

void MinionUpgradeButton::DisplayReset(int32_t curLev)
{
    if (curLev >= Defs::GetMaxLevelRank(MinionScreenKit::Rank(_indexQ))) {
        game_object().set_active(false);
        return;
    }
    Draw(curLev);
}

void MinionUpgradeButton::Draw(int32_t curLev)
{
    const int32_t rank = MinionScreenKit::Rank(_indexQ);
    const int32_t cap = Defs::GetMaxLevelRank(rank);
    // Starts from the asked step, so an earlier reduction doesn't stick. With a cap of 100 and a
    // step of 10, level 95 leaves 5, while level 90 keeps all 10.
    _upgradeUnit = _askedUnit;
    if (cap < curLev + _upgradeUnit) {
        _upgradeUnit = cap - curLev;
        MinionScreenKit::SetText(_tUpgradeUnit, engine::text::format("{0}", ScreenParts::Localized("uiMaxLevel")));
    } else {
        MinionScreenKit::SetText(_tUpgradeUnit,
                                 engine::text::format("{0} +{1}", ScreenParts::Localized("uiLevup"), _upgradeUnit));
    }
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    // Reset can pass a level at or above the cap, making the step zero or negative; the cost is
    // then asked for zero levels and the button is disabled below.
    const ZUDouble cost = deck ? deck->GetCostLevupMinion(rank, curLev, std::max(_upgradeUnit, 0)) : ZUDouble();
    MinionScreenKit::SetText(_tCost, engine::text::format("{0}", cost.GetStringNum()));
    if (DisableButton* greying = _disBtnUpgrade.get())
        greying->Interactable(_upgradeUnit > 0 && ZULocalUser::Instance().IsFullToken(TOKEN::GOLD, cost));
}
