#pragma once
// POPUP_EXIT ("UI/Popup/Exit"), the main scene's quit prompt. Its buttons come
// with the resource; the confirm button calls Exit(). Also the quit button of
// the first scene's exit overlay.
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "shell/IPopup.h"

class PopupExit : public engine::Component, public IPopup {
public:
    void GoActive() override {}
    void GoActive(PopupAction) override {}
    // Quits the app.
    void Exit();

    const engine::MethodTable* method_table() const override;
};
