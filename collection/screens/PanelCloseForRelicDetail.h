#pragma once
// The closing of the relic detail popup (its backdrop and its close
// button): the gear slots redrawn, the inventory list rebuilt and reloaded,
// the popup closed. Nothing is saved here.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class PanelCloseForRelicDetail : public engine::Component {
public:
    engine::Ref<engine::Button> _btnExitTranparent; // may be absent
    engine::Ref<engine::Button> _btnExit;           // may be absent

    static void Close();

protected:
    void start() override;
};
