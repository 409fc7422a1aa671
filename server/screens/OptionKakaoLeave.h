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
    static constexpr const char* TEXT_CONFIRM_1 = "게임 탈퇴를 하시면, 즉시 모든 게임 데이터가 삭제됩니다. 진행하시겠습니까?";
    static constexpr const char* TEXT_CONFIRM_2 =
        "다시 한번 확인합니다. 탈퇴하시면 게임 데이터의 복구가 불가능합니다. 탈퇴하시겠습니까?";
    static constexpr const char* TEXT_ERROR = "게임 탈퇴중에 문제가 발생했습니다. 게임 커뮤니티에 문의해주세요.";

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
