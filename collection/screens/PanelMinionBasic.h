#pragma once
// The minion detail popup's basic panel: portrait, "name (species) Lv.N",
// the attack kind with the description, and the revolution tab's toggle
// (shown in owned mode for a minion that can evolve).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class FrameMinion;
class PopupMinionDetail;

class PanelMinionBasic : public engine::Component {
public:
    engine::Ref<PopupMinionDetail> _owerPanel;
    engine::Ref<FrameMinion> _frameMinion;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDecs;
    engine::Ref<engine::Toggle> _toggleRevolution;

    void RefreshDisplay();
};
