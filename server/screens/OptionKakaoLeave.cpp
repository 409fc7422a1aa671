/*
 * Runs the leave from the button to the quit. The button asks twice; apart from that,
 * Response_Unlink registers this object for LEAVE_KAKAO, and NotifyReq, bound by name in the
 * method table, wipes the device and sets _isDone. From then on update counts down to the quit.
 */
#include "server/screens/OptionKakaoLeave.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "server/ZULambdaAPI.h"
#include "server/screens/KakaoAccountEnd.h"
#include "server/screens/KakaoQuitCountdown.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonWithString.h"
#include "shell/screens/ScreenParts.h"

namespace {
void ShowText(PopupCommonWithString::TYPE type, const char* key, PopupAction action = {})
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(type), engine::Value(ScreenParts::Localized(key)),
                 std::move(action));
}
} // namespace

void OptionKakaoLeave::start()
{
    _isDone = false;
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([] {
        // The first question is closed before the second is shown; the other way round,
        // CloseLastPopup would close the second.
        ShowText(PopupCommonWithString::TYPE::YES_NO, KEY_CONFIRM_1, [] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
            // The unlink belongs to the messenger, which calls Response_Unlink.
            ShowText(PopupCommonWithString::TYPE::YES_NO, KEY_CONFIRM_2, [] {});
        });
    }, this);
}

void OptionKakaoLeave::Response_Unlink()
{
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::LEAVE_KAKAO, &game_object());
}

void OptionKakaoLeave::NotifyReq(const engine::Value& dict)
{
    // _isDone lets a repeated notification pass without a second wipe.
    if (dict["req"].as_int(0) != static_cast<int>(ZU_REQUEST::LEAVE_KAKAO) || _isDone)
        return;
    // _isDone stays false here, so a later success is still accepted.
    if (dict.has("errorCode")) {
        ShowText(PopupCommonWithString::TYPE::ONLY_CONFIRM, KEY_ERROR);
        return;
    }
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
    _isDone = true;
    KakaoAccountEnd::WipeDevice();
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::LEAVE_KAKAO, 0, engine::Value(int32_t{0}));
}

void OptionKakaoLeave::update()
{
    if (_isDone)
        KakaoQuitCountdown::Tick(elapsedTimeKey);
}

const engine::MethodTable* OptionKakaoLeave::method_table() const
{
    // Built once and shared by all instances; the base table is passed in to keep Component's
    // methods reachable.
    static const engine::MethodTable table(Component::method_table(), {{"NotifyReq", &OptionKakaoLeave::NotifyReq}});
    return &table;
}
