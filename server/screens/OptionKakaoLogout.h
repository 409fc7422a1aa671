#pragma once
// The options menu's logout: after the player confirms, the server settles
// the dia count ("pre_save"); its answer wipes the device, stops saving and
// shows the logout notice, and the app quits 2.5 s later or at the back key.
//
// Only the answer to this button's own request completes the logout: a
// "pre_save" answer the save popup caused later must not wipe the device.
// The request counts as outstanding from its sending until the client is no
// longer waiting (answered, refused or failed).
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "server/screens/KakaoQuitCountdown.h"

class OptionKakaoLogout : public engine::Component {
public:
    static constexpr float DELAY_KEY_PRESS = KakaoQuitCountdown::DELAY_KEY_PRESS;
    // The confirmation, in the player's language (Korean: "로그아웃하시겠습니까?
    // 새 디바이스에서 게임을 하시려면 로그아웃을 하셔야 합니다.").
    static constexpr const char* KEY_CONFIRM = "uiKakaoLogoutConfirm";

    float elapsedTimeKey = 0.0f;
    bool _isDone = false;

    // The confirmed logout: registers for PRE_SAVE and sends "pre_save".
    void ConfirmLogout();
    void NotifyReq(const engine::Value& dict);
    bool IsWaitingPreSave() const { return _isWaitingPreSave; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void update() override;

private:
    bool _isWaitingPreSave = false;
};
