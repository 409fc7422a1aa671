#pragma once
// The close buttons of a popup resource: a close button and a transparent
// backdrop button, both optional. When the popup first becomes active each
// present one gets a single click handler: close the top popup.
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class PanelBase : public engine::Component {
public:
    engine::Ref<engine::Button> _btnExit;
    engine::Ref<engine::Button> _btnExitTranparent;

protected:
    void awake() override;
};
