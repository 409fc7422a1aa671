/*
 * Takes a typed nickname through a local check, a server request and the reply. GoActive binds the
 * button and registers this object for CHANGE_NAME, so it has to run before a click can be
 * answered; the reply then reaches NotifyReq through the method table. Refusals by the check and
 * by the server end in the same warning line, and only a success closes the popup.
 */
#include "shell/options/ChangeName.h"

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "shell/NamedCalls.h"
#include "shell/PopupManager.h"
#include "shell/screens/ScreenParts.h"

void ChangeName::GoActive()
{
    if (_tWarnning)
        _tWarnning->game_object().set_active(false);
    if (_btnConfirm) {
        // Clearing first keeps one click from calling ClickConfirm twice when GoActive runs again
        // on the same object.
        _btnConfirm->on_click.remove_all();
        _btnConfirm->on_click.add([this] { ClickConfirm(); }, this);
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::CHANGE_NAME, &game_object());
}

const char* ChangeName::CheckName(std::string_view name)
{
    // Validity comes first, so the length and plane checks below only see well-formed UTF-8.
    if (!engine::text::is_valid_utf8(name))
        return "uiInpuNameError";
    // Units, not bytes: a name of three Hangul syllables is nine bytes but three units, so it
    // passes.
    const size_t units = engine::text::utf16_length(name);
    if (units < MIN_NAME_UNITS || units > MAX_NAME_UNITS)
        return "uiLenNotAllow";
    if (engine::text::has_non_bmp(name))
        return "uiInpuNameError";
    return nullptr;
}

void ChangeName::ClickConfirm()
{
    _nickname = _ifName ? _ifName->text() : std::string();
    if (const char* warning = CheckName(_nickname)) {
        ShowWarning(warning);
        return;
    }
    if (_tWarnning)
        _tWarnning->game_object().set_active(false);
    // A request dropped because another awaits its reply changes nothing.
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallStartChangeName(_nickname);
}

void ChangeName::NotifyReq(const engine::Value& dict)
{
    if (dict["req"].as_int(0) != static_cast<int>(ZU_REQUEST::CHANGE_NAME)) {
        ShowWarning("uiInpuNameError");
        return;
    }
    switch (dict["code"].as_int(0)) {
    case CODE_SUCCESS: {
        // The battle controller refreshes the header (no error when absent).
        NamedCalls::Send(NamedCalls::RESET_USER_INFO);
        PopupManager* pm = PopupManager::Instance();
        if (!pm)
            return;
        // The info popup may not be showing; only when it is does its name line need redrawing.
        pm->ClosePopupIfAlive(POPUP::CHANGE_NAME);
        if (engine::GameObject* info = pm->FindShowedPopup(POPUP::OPTION_INFO))
            engine::send(info, "ResetName");
        return;
    }
    case CODE_DUPLICATE:
        ShowWarning("uiNameDuplicate");
        return;
    case CODE_BAD_LENGTH:
        ShowWarning("uiLenNotAllow");
        return;
    default:
        ShowWarning("uiInpuNameError");
        return;
    }
}

void ChangeName::ShowWarning(const char* key)
{
    if (!_tWarnning)
        return;
    _tWarnning->game_object().set_active(true);
    _tWarnning->set_text(ScreenParts::Localized(key));
}

const engine::MethodTable* ChangeName::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"NotifyReq", &ChangeName::NotifyReq}});
    return &table;
}
