#pragma once
// POPUP_CHANGE_NAME: the nickname change. A name of 2 to 16 UTF-16 units of
// valid UTF-8, all in the basic multilingual plane, is sent to the server
// ("change_name"); the reply arrives as the CHANGE_NAME notification. Every
// refusal is a warning line in the popup, which stays open.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class ChangeName : public engine::Component, public IPopup {
public:
    static constexpr size_t MIN_NAME_UNITS = 2;
    static constexpr size_t MAX_NAME_UNITS = 16;
    static constexpr int CODE_SUCCESS = 1;
    static constexpr int CODE_BAD_LENGTH = 103;
    static constexpr int CODE_DUPLICATE = 104;

    engine::Ref<engine::InputField> _ifName;
    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Text> _tWarnning;
    std::string _nickname;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void ClickConfirm();
    void NotifyReq(const engine::Value& dict);

    // The warning key of a name refused before sending, or null when it may
    // be sent.
    static const char* CheckName(std::string_view name);

    const engine::MethodTable* method_table() const override;

private:
    void ShowWarning(const char* key);
};
