#pragma once
// POPUP_MINION_DETAIL. Owned mode (id = an owned minion's id): reinforce
// x1 / x10 / x100, move between deck and inventory, sell, withdraw the
// reinforcement medals, and the revolution tab. Kind mode (id 0, argument =
// a minion index): the kind's base statistics, the revolutions that use it
// as a material, and "how to get" when some minion evolves into it.
// Every GoActive rebuilds the three panels from the id and argument and
// opens on the first tab.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Button.h"
#include "shell/IPopup.h"
#include "state/ZUMinionData.h"

class PanelMinionBasic;
class PanelMinionDetail;
class PanelMinionRev;

class PopupMinionDetail : public engine::Component, public IPopup {
public:
    engine::Ref<PanelMinionBasic> _minionBasic;
    engine::Ref<PanelMinionDetail> _minionDetail;
    engine::Ref<PanelMinionRev> _minionRev;
    engine::Ref<engine::GameObject> _fxArrowReinforce;
    engine::Ref<engine::Button> _btnHowToGet;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void RefreshDisplayAll(bool disableArrow);
    void UnactiveArrowReinforce();

    // The popup's id (0 in kind mode) and argument (the kind in kind mode).
    uint32_t GetId() const;
    int32_t GetIndex() const;
    // The owned minion in owned mode, else the kind's temporary record
    // (id 0, level 0, reinforcement 0, not on the deck). False when the id
    // is not owned.
    bool GetRecord(ZUMinionData& out) const;

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override { UnactiveArrowReinforce(); }
};
