#pragma once
// The screen of a popup whose own screen is not built yet: the right root
// (backdrop, PanelParam, this do-nothing IPopup), a notice in the player's
// language that the screen is not ready, and a close button, so every POPUP number can be shown. A feature replaces
// its placeholder by registering its real builder under the same path.
#include "engine/Component.h"
#include "engine/ResourceRegistry.h"
#include "shell/IPopup.h"
#include "shell/POPUP.h"

class PopupPlaceholder : public engine::Component, public IPopup {
public:
    // Each showing names the popup in the log.
    void GoActive() override;
    void GoActive(PopupAction) override { GoActive(); }

    // The placeholder tree of `popup` under `parent`; returns its root.
    static engine::GameObject* Build(POPUP popup, engine::GameObject* parent);
    // Registers a placeholder for every popup path that has no builder yet.
    static void RegisterMissing(engine::ResourceRegistry& registry);
};
