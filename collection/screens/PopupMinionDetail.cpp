/*
 * Coordinates the panels of the minion popup, which is driven by the id and index held in its
 * PanelParam. GoActive resets what the last opening left and calls RefreshDisplayAll, which
 * redraws each panel and then settles the arrow and the "how to get" button. That refresh can also
 * be called by name through the method table.
 */
#include "collection/screens/PopupMinionDetail.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/PanelMinionBasic.h"
#include "collection/screens/PanelMinionDetail.h"
#include "collection/screens/PanelMinionRev.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "shell/PanelParam.h"
#include "state/ZULocalUser.h"

// Without a PanelParam the id is 0, which the rest of the class treats as kind mode.
uint32_t PopupMinionDetail::GetId() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParam() : 0;
}

int32_t PopupMinionDetail::GetIndex() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParamIndex() : 0;
}

// An id that cannot be found, or a missing deck controller, returns false and leaves `out` as it
// was, so callers must test the result before reading it.
bool PopupMinionDetail::GetRecord(ZUMinionData& out) const
{
    const uint32_t id = GetId();
    if (id != 0) {
        const ZUDeckController* deck = engine::find_first<ZUDeckController>();
        const ZUMinionData* md = deck ? deck->GetData(id) : nullptr;
        if (!md)
            return false;
        out = *md;
        return true;
    }
    const int32_t index = GetIndex();
    out = ZUMinionData(0, index, MinionScreenKit::Rank(index), 0, 0, false);
    return true;
}

void PopupMinionDetail::GoActive()
{
    // Hidden here because RefreshDisplayAll can only switch this button on; one shown for an
    // earlier kind would otherwise remain.
    MinionScreenKit::SetShown(_btnHowToGet, false);
    if (PanelMinionDetail* detail = _minionDetail.get())
        detail->ShowInit();
    RefreshDisplayAll(false);
}

void PopupMinionDetail::RefreshDisplayAll(bool disableArrow)
{
    if (PanelMinionBasic* basic = _minionBasic.get())
        basic->RefreshDisplay();
    if (PanelMinionDetail* detail = _minionDetail.get())
        detail->RefreshDisplay();
    if (PanelMinionRev* rev = _minionRev.get())
        rev->RefreshDisplay();
    // The arrow is cleared first and comes back only for an owned minion while the reinforce
    // tutorial is not done and the caller has not disabled it.
    UnactiveArrowReinforce();
    const uint32_t id = GetId();
    if (id != 0 && !disableArrow &&
        !ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_REINFORCE))
        MinionScreenKit::SetShown(_fxArrowReinforce.get(), true);
    if (id != 0)
        return;
    const int32_t index = GetIndex();
    // -1 means that no minion evolves into this kind, so there is no way of getting it to show.
    if (ZUDataManager::Instance().GetRevMinionBeforeIndex(index) == -1)
        return;
    if (engine::Button* how = _btnHowToGet.get()) {
        how->game_object().set_active(true);
        // Drops the handler of the previous refresh, which holds that refresh's index.
        how->on_click.remove_all();
        how->on_click.add([index] { MinionScreenKit::Show(POPUP::MINION_REV_MATERIAL, 0, index); }, this);
    }
}

void PopupMinionDetail::UnactiveArrowReinforce() { MinionScreenKit::SetShown(_fxArrowReinforce.get(), false); }

const engine::MethodTable* PopupMinionDetail::method_table() const
{
    // Built on the first call and shared by all instances. The string is the lookup key, so
    // renaming the method must leave it in step with callers by name.
    static const engine::MethodTable t(Component::method_table(),
                                       {{"RefreshDisplayAll", &PopupMinionDetail::RefreshDisplayAll}});
    return &t;
}
