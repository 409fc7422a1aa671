#pragma once
// The options menu's leave: two confirmations, then the messenger unlinks the
// account (its part; the second confirmation hands nothing over in this
// game). When the messenger reports the unlink (Response_Unlink, then the
// LEAVE_KAKAO notification) the device is wiped as for a logout and the app
// quits; an error notification only says so.
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "server/screens/KakaoQuitCountdown.h"

class OptionKakaoLeave : public engine::Component {
public:
    static constexpr float DELAY_KEY_PRESS = KakaoQuitCountdown::DELAY_KEY_PRESS;
    // The texts' keys; each is shown in the player's language.
    static constexpr const char* KEY_CONFIRM_1 = "uiKakaoLeaveConfirm1";
    static constexpr const char* KEY_CONFIRM_2 = "uiKakaoLeaveConfirm2";
    static constexpr const char* KEY_ERROR = "uiKakaoLeaveError";

    float elapsedTimeKey = 0.0f;
    bool _isDone = false;

    // The messenger unlinked the account: wait for LEAVE_KAKAO.
    void Response_Unlink();
    void NotifyReq(const engine::Value& dict);

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void update() override;
};
