/*
 * Uploads the save in two round trips. ClickConfirm sends the pre-save request; its reply reaches
 * OnPreSave through NotifyReq, which builds the save and sends it; the second reply reaches
 * OnSave, which shows the code or an error. GoActive prepares the button for a new attempt.
 */
#include "shell/transfer/PopupOptionSave.h"

#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

void ShowMessage(PopupCommon::DESC desc)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(desc)));
}

} // namespace

void PopupOptionSave::GoActive()
{
    const std::string& code = ZULocalUser::Instance().GetTmpCode();
    // With no code yet, the label keeps the text it has.
    if (!code.empty() && tCode)
        tCode->set_text(code);
    if (btnConfirm) {
        btnConfirm->set_interactable(true);
        btnConfirm->on_click.remove_all();
        btnConfirm->on_click.add([this] { ClickConfirm(); }, this);
    }
}

void PopupOptionSave::ClickConfirm()
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api)
        return;
    // A dropped request changes nothing here: the button stays enabled.
    api->CallPreSave();
    api->RegistNotifyRequest(ZU_REQUEST::PRE_SAVE, &game_object());
}

void PopupOptionSave::NotifyReq(const engine::Value& dict)
{
    // A reply without "req" reads as 0; requests other than these two are ignored.
    const int req = dict["req"].as_int(0);
    if (req == static_cast<int>(ZU_REQUEST::PRE_SAVE))
        OnPreSave();
    else if (req == static_cast<int>(ZU_REQUEST::SAVE))
        OnSave(dict);
}

void PopupOptionSave::OnPreSave()
{
    bool isSuccess = false;
    // The returned data is used only if isSuccess was set; otherwise nothing is uploaded.
    const std::string data = SAVELOAD_100::SaveUserData(isSuccess, true);
    if (!isSuccess) {
        ShowMessage(PopupCommon::DESC::FAIL_SAVE);
        return;
    }
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api)
        return;
    if (!api->CallSave(data)) {
        // Another request is awaited: nothing was sent, so say so and let
        // the player try again.
        ShowMessage(PopupCommon::DESC::SAVE_ERROR_1);
        return;
    }
    api->RegistNotifyRequest(ZU_REQUEST::SAVE, &game_object());
    // Disabled only once the upload was accepted, so each earlier failure leaves the button ready
    // for another try.
    if (btnConfirm)
        btnConfirm->set_interactable(false);
}

void PopupOptionSave::OnSave(const engine::Value& dict)
{
    if (!dict.has("errorCode")) {
        if (tCode)
            tCode->set_text(dict["code"].as_text());
        return;
    }
    // The upload button stays disabled until the popup is shown again.
    ShowMessage(dict["errorCode"].as_int(-1) == 1 ? PopupCommon::DESC::SAVE_ERROR_0 : PopupCommon::DESC::SAVE_ERROR_1);
}

const engine::MethodTable* PopupOptionSave::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"NotifyReq", &PopupOptionSave::NotifyReq}});
    return &table;
}
