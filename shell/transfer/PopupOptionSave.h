#pragma once
// POPUP_SAVE ("UI/Popup/Option Save"): uploads the current save and shows
// the transfer code the server returns. The upload waits for "pre_save" (the
// server settles the dia count first); the save is built only when that
// notification reaches the popup while it is shown.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupOptionSave : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> tCode;
    engine::Ref<engine::Button> btnConfirm;

    // Shows this run's code again, if any; enables and rebinds the upload.
    void GoActive() override;
    void GoActive(PopupAction) override {}
    // The upload button.
    void ClickConfirm();
    // PRE_SAVE: build and send the save. SAVE: show the code or the refusal.
    void NotifyReq(const engine::Value& dict);

    const engine::MethodTable* method_table() const override;

private:
    void OnPreSave();
    void OnSave(const engine::Value& dict);
};
