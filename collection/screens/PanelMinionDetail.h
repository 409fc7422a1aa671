#pragma once
// The minion detail popup's detail panel: the statistics (with the relic
// effects for an owned minion, the base ones for a kind) and the relic
// percentages; in owned mode the buttons (sell, move, the reinforce
// sub-panel with x1 / x10 / x100 and their medal costs, withdraw); in kind
// mode the revolutions that use the kind as a material (at most seven).
// A display of the medal balance: the reinforce costs follow it.
#include <array>
#include <cstdint>
#include <optional>

#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/ZUMinionData.h"

class FrameMinion;
class PopupMinionDetail;

class PanelMinionDetail : public engine::Component {
public:
    static constexpr int REV_LIST = 7;

    engine::Ref<PopupMinionDetail> _owerPopup;
    engine::Ref<engine::GameObject> _btns;
    engine::Ref<engine::Button> _btnSell;
    engine::Ref<engine::Button> _btnMove;
    engine::Ref<engine::Text> _tuiBtnMove;
    engine::Ref<engine::Button> _btnShowInforce;
    engine::Ref<engine::Button> _btnInforce1;
    engine::Ref<engine::Button> _btnInforce10;
    engine::Ref<engine::Button> _btnInforce100;
    engine::Ref<engine::Text> _tCostReinforce1;
    engine::Ref<engine::Text> _tCostReinforce10;
    engine::Ref<engine::Text> _tCostReinforce100;
    engine::Ref<engine::Button> _btnWithDrawMedal;
    engine::Ref<engine::Text> _tHp;
    engine::Ref<engine::Text> _tAtk;
    engine::Ref<engine::Text> _tDefPhysic;
    engine::Ref<engine::Text> _tDefMagic;
    engine::Ref<engine::Text> _tSpeed;
    engine::Ref<engine::Text> _tReach;
    engine::Ref<engine::Text> _tAtkDelay;
    engine::Ref<engine::Text> _tRecallTime;
    engine::Ref<engine::GameObject> _goRevList;
    std::array<engine::Ref<engine::GameObject>, REV_LIST> _listRevImg;
    engine::Ref<engine::GameObject> _panelReinforce;

    void RefreshDisplay();
    // The reinforce sub-panel starts closed.
    void ShowInit();
    void InforceUp(uint32_t mid, int32_t add);
    void ChangedTokenNum(const ZUDouble& num);
    uint32_t GetMinionId() const { return _minionID; }
    const FrameMinion* GetRevOrigin(int i) const;

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;

private:
    void RefreshReinforce();
    void ClickWithdraw();
    void OnChangedTokenNum(const engine::Value& num);

    std::optional<ZUMinionData> _md;
    uint32_t _minionID = 0;
    bool _isLoaded = false;
    std::array<engine::Ref<FrameMinion>, REV_LIST> _frameRevOringins;
};
