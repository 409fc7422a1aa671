/*
 * Saves to the server before logging out. After the player confirms, ConfirmLogout requests
 * PRE_SAVE and NotifyReq waits for its answer, then wipes the device, shows the notice and sets
 * _isDone. From then on update counts down to the quit.
 */
#include "server/screens/OptionKakaoLogout.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "server/ZULambdaAPI.h"
#include "server/screens/KakaoAccountEnd.h"
#include "server/screens/KakaoQuitCountdown.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonWithString.h"
#include "shell/screens/ScreenParts.h"

void OptionKakaoLogout::start()
{
    _isDone = false;
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([this] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::YES_NO),
                     engine::Value(ScreenParts::Localized(KEY_CONFIRM)), [self = engine::Ref<OptionKakaoLogout>(this)] {
                         // The popup may outlive this option; the Ref then gives null and the
                         // answer is dropped.
                         if (OptionKakaoLogout* option = self.get())
                             option->ConfirmLogout();
                     });
    }, this);
}

void OptionKakaoLogout::ConfirmLogout()
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api)
        return;
    // Registered before the call, so that the answer finds its listener.
    api->RegistNotifyRequest(ZU_REQUEST::PRE_SAVE, &game_object());
    // A dropped request leaves the confirmation up; the player may try again.
    _isWaitingPreSave = api->CallPreSave();
}

void OptionKakaoLogout::NotifyReq(const engine::Value& dict)
{
    // Other screens may cause a PRE_SAVE too; only one awaited here may log out, and only once.
    if (dict["req"].as_int(0) != static_cast<int>(ZU_REQUEST::PRE_SAVE) || !_isWaitingPreSave || _isDone)
        return;
    _isWaitingPreSave = false;
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
    _isDone = true;
    KakaoAccountEnd::WipeDevice();
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::LOGOUT_KAKAO, 0, engine::Value(int32_t{0}));
}

void OptionKakaoLogout::update()
{
    if (_isWaitingPreSave) {
        ZULambdaAPI* api = ZULambdaAPI::Instance();
        // Once the API waits for nothing, the flag is dropped, so a later PRE_SAVE of another
        // origin cannot trigger the logout.
        if (!api || !api->IsWaitingResponse())
            _isWaitingPreSave = false;
    }
    if (_isDone)
        KakaoQuitCountdown::Tick(elapsedTimeKey);
}

const engine::MethodTable* OptionKakaoLogout::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"NotifyReq", &OptionKakaoLogout::NotifyReq}});
    return &table;
}
