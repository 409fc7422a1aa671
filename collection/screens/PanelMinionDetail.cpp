/*
 * Draws the statistics and actions of the minion the owning popup holds, in one of two modes: id 0
 * means a kind, another id an owned minion. RefreshDisplay copies the popup's record into _md and
 * _minionID, and the reinforce costs, the withdrawal and the button handlers work from that copy
 * between refreshes. A change of the medal balance redraws the reinforce costs alone, while
 * InforceUp changes the deck and then asks the whole popup to refresh. Before the first successful
 * RefreshDisplay there is no record, so no reinforce costs are drawn.
 */
#include "collection/screens/PanelMinionDetail.h"

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PopupMinionDetail.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/main/ITutorialLink.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

using MinionScreenKit::SetShown;
using MinionScreenKit::SetText;
using ScreenParts::Localized;

namespace {

ZUDeckController* Deck() { return engine::find_first<ZUDeckController>(); }

// The percentage is printed beside the value and not applied to it: 15 just adds "(15%)" after the
// number.
std::string Stat(const char* key, const ZUDouble& value, int32_t percent)
{
    return engine::text::format("{0}: <color=#ffffffff>{1}</color> <color=#4DE424FF>({2}%)</color>", Localized(key),
                                value.GetStringNum(), percent);
}

} // namespace

void PanelMinionDetail::start()
{
    engine::Ref<PanelMinionDetail> self = this;
    // Wires one button, skipping an unassigned one. The action receives the panel through a Ref
    // resolved at the press, so it does nothing once the panel is gone, and it reads the _minionID
    // of that moment, not the one at start.
    const auto bind = [this, self](const engine::Ref<engine::Button>& button, auto fn) {
        if (engine::Button* b = button.get()) {
            b->on_click.remove_all();
            b->on_click.add(
                [self, fn] {
                    if (PanelMinionDetail* me = self.get())
                        fn(*me);
                },
                this);
        }
    };
    bind(_btnSell, [](PanelMinionDetail& me) { MinionScreenKit::Show(POPUP::SELL_MINION, me._minionID, 0); });
    bind(_btnMove, [](PanelMinionDetail& me) {
        if (ZUDeckController* deck = Deck())
            deck->MoveItemDeck(me._minionID);
    });
    bind(_btnShowInforce, [](PanelMinionDetail& me) {
        SetShown(me._panelReinforce.get(), true);
        if (PopupMinionDetail* popup = me._owerPopup.get())
            popup->UnactiveArrowReinforce();
    });
    bind(_btnInforce1, [](PanelMinionDetail& me) { me.InforceUp(me._minionID, 1); });
    bind(_btnInforce10, [](PanelMinionDetail& me) { me.InforceUp(me._minionID, 10); });
    bind(_btnInforce100, [](PanelMinionDetail& me) { me.InforceUp(me._minionID, 100); });
    bind(_btnWithDrawMedal, [](PanelMinionDetail& me) { me.ClickWithdraw(); });
    // Balance changes come back through the ChangedTokenNum entry of method_table, so that name
    // must stay in step with the registration.
    ZULocalUser::Instance().RegistDisplayToken(TOKEN::MEDAL, &game_object());
}

void PanelMinionDetail::ShowInit()
{
    SetShown(_panelReinforce.get(), true);
    SetShown(_panelReinforce.get(), false);
}

// Gives null for an index outside 0 to 6, and also before the first RefreshDisplay, which creates
// the frames.
const FrameMinion* PanelMinionDetail::GetRevOrigin(int i) const
{
    return i >= 0 && i < REV_LIST ? _frameRevOringins[static_cast<size_t>(i)].get() : nullptr;
}

void PanelMinionDetail::RefreshDisplay()
{
    // The frames are built once and reused by later refreshes; without the flag each refresh would
    // create another set in the same holders.
    if (!_isLoaded) {
        for (size_t i = 0; i < _listRevImg.size(); ++i)
            _frameRevOringins[i] = FrameMinion::CreateIn(_listRevImg[i].get());
        _isLoaded = true;
    }
    const PopupMinionDetail* popup = _owerPopup.get();
    ZUMinionData md;
    // On failure the previous texts, _md and _minionID all stay as they were.
    if (!popup || !popup->GetRecord(md)) {
        spdlog::warn("PanelMinionDetail: minion {} is not owned", popup ? popup->GetId() : 0);
        return;
    }
    const bool owned = popup->GetId() != 0;
    // A copy, not a link to the deck's record: later changes to the minion show here only after
    // another RefreshDisplay.
    _md = md;
    _minionID = owned ? md.GetId() : 0;
    SetShown(_btns.get(), owned);
    if (owned)
        SetText(_tuiBtnMove, Localized(md._isOnDeck ? "uiMoveBarrack" : "uiMoveDeckMinion"));

    const int32_t index = md._index;
    const SpecMinion spec = owned ? MinionScreenKit::OwnedSpec(md) : Formula::GetSpecOrigin(index, 0, 0);
    const Formula::SpecEffects effects = MinionScreenKit::Effects(index);
    const ZU_DB::MinionParam* param = MinionScreenKit::Param(index);
    const bool magic = param && param->IsMagicAtk() != 0;
    SetText(_tHp, Stat("hp", spec.hpNum, effects.hp));
    SetText(_tAtk, Stat(magic ? "atk magic" : "atk physic", spec.atkNum, effects.atk));
    // A single defence percentage serves both the physical and the magic line.
    SetText(_tDefPhysic, Stat("def physic", spec.defPhysicNum, effects.def));
    SetText(_tDefMagic, Stat("def magic", spec.defMagicNum, effects.def));
    SetText(_tRecallTime, engine::text::format("{0}: <color=#ffffffff>{1}{2}</color>", Localized("recall time"),
                                               Defs::SPAWN_TIME, Localized("sec")));
    SetText(_tSpeed, engine::text::format("{0}: <color=#ffffffff>{1}</color>", Localized("speed"),
                                          param ? param->IndexSpeed() : 0));
    SetText(_tReach, engine::text::format("{0}: <color=#ffffffff>{1}</color>", Localized("atk range"),
                                          param ? param->ReachDetect() : 0.0f));
    SetText(_tAtkDelay, engine::text::format("{0}: <color=#ffffffff>{1}{2}</color>", Localized("atk delay"),
                                             param ? param->DelayAtk() : 0.0f, Localized("sec")));
    // Works from _md, so it has to follow the assignment above.
    RefreshReinforce();
    MinionScreenKit::SetInteractable(_btnWithDrawMedal,
                                     ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_WITHDRAW_MEDAL));

    // An owned minion gets no list at all, and so takes the same early exit as a kind that is no
    // one's material.
    const std::vector<int32_t>* targets =
        owned ? nullptr : ZUDataManager::Instance().GetListRevMinionIndex_ForMaterial(index);
    if (!targets || targets->empty()) {
        SetShown(_goRevList.get(), false);
        return;
    }
    SetShown(_goRevList.get(), true);
    // The new list may be shorter than the last: going from five entries to two would otherwise
    // leave three old portraits showing.
    for (const auto& frame : _frameRevOringins)
        if (FrameMinion* f = frame.get())
            f->Hide();
    const ZUDeckController* deck = Deck();
    for (size_t i = 0; i < targets->size() && i < _frameRevOringins.size(); ++i) {
        FrameMinion* frame = _frameRevOringins[i].get();
        if (!frame)
            continue;
        // Each entry is a minion whose revolution consumes the shown kind. The press opens the
        // materials popup for what that minion turns into, or the entry's own description when no
        // result is known. Both indices are captured by value because the handler outlives this
        // loop and the list pointer.
        const int32_t target = (*targets)[i];
        const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(target);
        const int32_t result = row ? row->RevIndex() : -1;
        frame->Reset(target, 0, deck && deck->HasMinionIndex(target), [target, result] {
            if (result >= 0)
                MinionScreenKit::Show(POPUP::MINION_REV_MATERIAL, 0, result);
            else
                MinionScreenKit::Show(POPUP::MINION_SPEC, 0, target);
        });
    }
}

// Sets label and enabling of the three reinforce steps. With a cap of 50 and a count of 45, x10
// would reach 55 and x100 145, so both are disabled and show the maximum text, while x1 depends on
// medals alone. At 40, x10 lands exactly on the cap and stays available.
void PanelMinionDetail::RefreshReinforce()
{
    if (!_md)
        return;
    const int32_t r = _md->_reinforce;
    const int32_t cap = Defs::GetMaxReinforceRank(_md->_rank);
    const std::string maxText = Localized("uiMaxLevel");
    const std::array<std::pair<engine::Ref<engine::Button>*, engine::Ref<engine::Text>*>, 3> steps = {
        {{&_btnInforce1, &_tCostReinforce1}, {&_btnInforce10, &_tCostReinforce10}, {&_btnInforce100, &_tCostReinforce100}}};
    // At the cap no step is left, and returning here avoids asking for costs from that count
    // upwards.
    if (r >= cap) {
        for (const auto& [button, cost] : steps) {
            SetText(*cost, maxText);
            MinionScreenKit::SetInteractable(*button, false);
        }
        return;
    }
    const ZUDataManager& data = ZUDataManager::Instance();
    // The longer ranges may run past the cap; their cost labels are then replaced further down.
    const std::array<ZUDouble, 3> costs = {ZUDouble(data.GetCostReinforceMinion(r)),
                                          data.GetCostReinforce_from_to(r, r + 10),
                                          data.GetCostReinforce_from_to(r, r + 100)};
    SetText(_tCostReinforce1, engine::text::format("{0}", data.GetCostReinforceMinion(r)));
    SetText(_tCostReinforce10, engine::text::format("{0}", costs[1].GetStringNum()));
    SetText(_tCostReinforce100, engine::text::format("{0}", costs[2].GetStringNum()));
    const ZULocalUser& user = ZULocalUser::Instance();
    for (size_t i = 0; i < steps.size(); ++i)
        MinionScreenKit::SetInteractable(*steps[i].first, user.IsFullToken(TOKEN::MEDAL, costs[i]));
    // The cap tests must come after the medal test above, since enough medals would otherwise
    // enable a step that overshoots.
    if (cap < r + 100) {
        MinionScreenKit::SetInteractable(_btnInforce100, false);
        SetText(_tCostReinforce100, maxText);
    }
    if (cap < r + 10) {
        MinionScreenKit::SetInteractable(_btnInforce10, false);
        SetText(_tCostReinforce10, maxText);
    }
}

void PanelMinionDetail::ChangedTokenNum(const ZUDouble& /*num*/)
{
    // The balance is read from the local user, which has it already.
    RefreshReinforce();
}

void PanelMinionDetail::OnChangedTokenNum(const engine::Value& num)
{
    // A value holding anything other than a ZUDouble is ignored, and no redraw follows.
    if (const ZUDouble* value = num.get_opaque<ZUDouble>())
        ChangedTokenNum(*value);
}

void PanelMinionDetail::InforceUp(uint32_t mid, int32_t add)
{
    if (ZUDeckController* deck = Deck())
        deck->InforceMinionDeck(mid, add);
    if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_REINFORCE))
        if (ITutorialLink* tutorial = ITutorialLink::Find())
            tutorial->ShowTutorial(TUTORIAL_INDEX::FIRST_PRESS_MINION_REINFORCE, 0.01f);
    // Comes after the deck call, so that the popup rereads the record with the new reinforce
    // count.
    if (PopupMinionDetail* popup = _owerPopup.get())
        popup->RefreshDisplayAll(true);
}

void PanelMinionDetail::ClickWithdraw()
{
    // Tested before the diamonds, so a user who lacks both is told about the missing
    // reinforcement. A panel without a record ends here too.
    if (!_md || _md->_reinforce <= 0) {
        ZULambdaNotice::Show(PopupCommon::DESC::REINFORCE_ZERO);
        return;
    }
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_WITHDRAW_MEDAL)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return;
    }
    // The id is copied so that the confirmation acts on the minion the popup was opened for, even
    // if the panel shows another by then. The callback never touches the panel and needs no Ref to
    // it.
    const uint32_t mid = _minionID;
    MinionScreenKit::Show(POPUP::WITHDRAW_MINION, mid, 0, [mid] {
        if (ZULambdaAPI* api = ZULambdaAPI::Instance())
            api->CallWithDrawMedalMinion(Defs::COST_WITHDRAW_MEDAL, mid);
    });
}

const engine::MethodTable* PanelMinionDetail::method_table() const
{
    // Built on the first call and shared by all instances, with Component's table as its base.
    static const engine::MethodTable t(Component::method_table(),
                                       {{"ChangedTokenNum", &PanelMinionDetail::OnChangedTokenNum}});
    return &t;
}
