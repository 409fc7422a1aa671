/*
 * Runs the transfer-code popup from typing to taking over the save. GoActive resets the screen and
 * registers for keypad changes; the typed code itself lives in ZUTransferCodeBuffer, which
 * ShowCode re-reads on each Notify. A click sends the code through SendCode to ZULambdaAPI, and
 * the reply comes back in NotifyReq. That reply ends in an error message, the switch to rebirth
 * mode, or TakeOver followed by a completion step.
 */
#include "shell/transfer/PopupOptionLoad.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Preferences.h"
#include "engine/ui/Color.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/ScreenParts.h"
#include "shell/transfer/ZUTransferCodeBuffer.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

constexpr engine::Color kRebirthGreen{0.0f, 1.0f, 0.0f, 1.0f};

void ShowMessage(PopupCommon::DESC desc)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(desc)));
}

void SetText(engine::Text* text, const std::string& value, engine::Color color)
{
    if (!text)
        return;
    text->set_text(value);
    text->set_color(color);
}

// Removing the old handlers first matters because this runs on each show: without it, a popup
// shown twice would send the code twice per click.
void Rebind(engine::Button* button, bool shown, std::function<void()> click, engine::Component* owner)
{
    if (!button)
        return;
    button->set_interactable(true);
    button->game_object().set_active(shown);
    button->on_click.remove_all();
    button->on_click.add(std::move(click), owner);
}

// False means that nothing was sent, either because there is no API object or because it refused.
// A plain function, so that SendCode can take it as a pointer.
bool CallLoad(const std::string& code)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    return api && api->CallLoad(code);
}

bool CallLoadRebirth(const std::string& code)
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    return api && api->CallLoadRebirth(code);
}

} // namespace

void PopupOptionLoad::start()
{
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::LOAD, &game_object());
}

void PopupOptionLoad::GoActive()
{
    _category = VALUE_CHANGE_CATEGORY::LOAD;
    _subKey = 0;
    // Registers once over all shows. If no detector exists yet, isLoad stays false and the next
    // show tries again.
    if (!isLoad) {
        if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance()) {
            detector->Regist(GetKey(), this);
            isLoad = true;
        }
    }
    _rebirthMode = false;
    SetText(tTitle.get(), ScreenParts::Localized("uiLoadOption"), engine::Color::white());
    Rebind(btnConfirm.get(), true, [this] { ClickLoad(); }, this);
    Rebind(btnConfirmRebirth.get(), false, [this] { ClickLoadRebirth(); }, this);
    // A completed takeover disables the close button, so a new show has to enable it.
    if (btnClose)
        btnClose->set_interactable(true);
    if (tDesc)
        tDesc->set_text(ScreenParts::Localized("uiLoadDesc"));
    ShowCode();
}

void PopupOptionLoad::Notify(int /*value*/) { ShowCode(); }

void PopupOptionLoad::ShowCode()
{
    if (currCode)
        currCode->set_text(ZUTransferCodeBuffer::Current().Load_GetCurrLoadCodeText());
}

void PopupOptionLoad::ClickLoad() { SendCode(btnConfirm.get(), &CallLoad); }

void PopupOptionLoad::ClickLoadRebirth() { SendCode(btnConfirmRebirth.get(), &CallLoadRebirth); }

void PopupOptionLoad::SendCode(engine::Button* button, bool (*call)(const std::string& code))
{
    const std::string code = ZUTransferCodeBuffer::Current().Load_GetCurrLoadCodeText();
    // The limit is exclusive: a code of 7 characters is refused here, one of 8 is sent.
    if (code.size() <= MIN_CODE_LENGTH_EXCLUSIVE) {
        ShowMessage(PopupCommon::DESC::TOO_SHORT_LOAD_CODE);
        return;
    }
    // Disabled before the call, not after it: if a reply arrived during the call, disabling
    // afterwards would undo the enabling done in NotifyReq.
    if (button)
        button->set_interactable(false);
    if (!call(code)) {
        // Another request is awaited and nothing was sent: say so and let the
        // player press again.
        if (button)
            button->set_interactable(true);
        ShowMessage(PopupCommon::DESC::ERROR_LOAD_CODE);
    }
}

void PopupOptionLoad::NotifyReq(const engine::Value& dict)
{
    // Both buttons are enabled before the request is checked, so even a reply to another request,
    // or one with an error, leaves them usable.
    if (btnConfirm)
        btnConfirm->set_interactable(true);
    if (btnConfirmRebirth)
        btnConfirmRebirth->set_interactable(true);
    if (dict["req"].as_int(0) != static_cast<int>(ZU_REQUEST::LOAD))
        return;

    if (dict.has("errorCode")) {
        // Error 1 reports an unknown code and 2 a used one. Other values, such as 5, and the
        // fallback -1 give the general load error.
        const int error = dict["errorCode"].as_int(-1);
        ShowMessage(error == 1   ? PopupCommon::DESC::NOT_EXIST_CODE
                    : error == 2 ? PopupCommon::DESC::ALREADY_USED_CODE
                                 : PopupCommon::DESC::ERROR_LOAD_CODE);
        return;
    }
    // Only the presence of this key counts. It is tested before the save is read, so this reply
    // never overwrites local data.
    if (dict.has("bfbca695")) {
        EnterRebirthMode();
        return;
    }

    // The takeover comes before the code is reported as used. If the data is refused, the method
    // returns here and no such report is sent.
    if (!TakeOver(dict["data"].as_text(), dict["ver"].as_text())) {
        ShowMessage(PopupCommon::DESC::ERROR_LOAD_CODE);
        return;
    }
    if (btnClose)
        btnClose->set_interactable(false);
    // A rebirth code skips the "load_used" call and opens the load-complete notice directly.
    if (dict.has("is_rebirth_code")) {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::LOAD_COMPLETE, 0, engine::Value(int32_t{0}));
        return;
    }
    // The reply to "load_used" shows the load-complete notice.
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallLoadUsed(dict["code"].as_text());
    ShowMessage(PopupCommon::DESC::WAIT_FOR_OVERWRITE_DATA);
}

void PopupOptionLoad::EnterRebirthMode()
{
    _rebirthMode = true;
    if (btnConfirm)
        btnConfirm->game_object().set_active(false);
    if (btnConfirmRebirth)
        btnConfirmRebirth->game_object().set_active(true);
    if (tDesc)
        tDesc->set_text(ScreenParts::Localized("uiLoadRebirthDesc"));
    // Reset before ShowCode, so the display empties and the code has to be typed again for the
    // rebirth request.
    ZUTransferCodeBuffer::Current().Load_Reset();
    ShowCode();
    SetText(tTitle.get(), ScreenParts::Localized("uiLoadOptionRebirth"), kRebirthGreen);
}

bool PopupOptionLoad::TakeOver(const std::string& data, const std::string& ver)
{
    // Only the version: the save carries the user id, the code is a secret.
    spdlog::info(" ver : {}", ver);
    // Has to come first: a refused save returns before the preference is touched or saving is
    // stopped.
    if (!SAVELOAD_100::OverWriteUserData(data))
        return false;
    engine::Preferences& prefs = engine::app().prefs();
    // The versions are compared as text. If the current version were 3, "3" would store 100, while
    // "03" or an empty text would store 0.
    prefs.set_int(SAVELOAD_100::KEY_IMTMP, ver == std::to_string(SAVELOAD_100::VERSION_SAVEFILE) ? 100 : 0);
    prefs.flush();
    // From here on the running game must not save, or its old state would replace the downloaded
    // save.
    ZULocalUser::Instance().DisableSaveData();
    return true;
}

const engine::MethodTable* PopupOptionLoad::method_table() const
{
    static const engine::MethodTable table(ZUValueReciever::method_table(),
                                           {{"NotifyReq", &PopupOptionLoad::NotifyReq}});
    return &table;
}
