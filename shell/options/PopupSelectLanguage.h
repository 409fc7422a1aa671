#pragma once
// POPUP_CONFIRM_LANGUAGE: confirms the language of its argument. Confirming
// stores it (preference "lang"), stops saving for the rest of the run and
// shows the load-complete notice, which quits; the texts of the new language
// are loaded at the next start.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupSelectLanguage : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tLang;
    engine::Ref<engine::Button> _btn;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void Confirm(int lang);
};
