#pragma once
// The free-text popup (POPUP_COMMON_WITH_STRING): the argument is the message
// itself, shown unchanged; the item id picks the buttons as for PopupCommon,
// and the buttons are bound anew on every show in the same way.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupCommonWithString : public engine::Component, public IPopup {
public:
    enum class TYPE : int32_t { ONLY_CONFIRM = 0, YES_NO = 1, MAX = 2 };

    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Button> _btnCancel;
    engine::Ref<engine::Text> _desc;

    void GoActive() override { Refresh({}); }
    void GoActive(PopupAction action) override { Refresh(std::move(action)); }

    static engine::GameObject* Build(engine::GameObject* parent);

private:
    void Refresh(PopupAction action);
};
