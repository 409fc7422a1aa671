#pragma once
// A gem notice effect: shows how many gems arrived (the popup's argument)
// and closes itself 2.5 s (game time) after the latest show. The daily
// reward and the free charge differ only in their popup and text.
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Text.h"
#include "shell/POPUP.h"
#include "shell/fx/PopupFx.h"

class PopupFxGemNotice : public PopupFx {
public:
    engine::Ref<engine::Text> _desc;

    static constexpr float CLOSE_DELAY = 2.5f;

    // Target of the named timer: closes this popup if it is still shown.
    void DelayClosePopup();

    const engine::MethodTable* method_table() const override;
    using PopupFx::GoActive;
    void GoActive() override;

protected:
    explicit PopupFxGemNotice(POPUP popup) : m_popup(popup) {}
    // The text, with "{0}" for the gems.
    virtual std::string DescFormat() = 0;

private:
    POPUP m_popup;
};
