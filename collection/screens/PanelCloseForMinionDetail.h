#pragma once
// The closing of the minion detail popup (its background and its close
// button): saves, reloads the deck and inventory lists, closes the popup.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class PanelCloseForMinionDetail : public engine::Component {
public:
    engine::Ref<engine::Button> _btnExitTranparent; // may be absent
    engine::Ref<engine::Button> _btnExit;           // may be absent

    static void Close();

protected:
    void start() override;
};
