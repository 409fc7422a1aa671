#pragma once
// POPUP_KAKAO_WAITING ("UI/Popup/KakaoWaiting"): "connecting" while the
// messenger sends an invitation or a present, then the outcome it reports.
// It cannot be closed before an outcome arrives: both close buttons stay
// hidden until then. The texts only report; nothing is granted here.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupKakaoWaiting : public engine::Component, public IPopup {
public:
    static constexpr const char* TEXT_CONNECTING = "카카오톡 연결중...";
    static constexpr const char* TEXT_FAIL = "친구 초대 실패. {0}";
    static constexpr const char* TEXT_ALREADY_SENT =
        "이미 초대 메세지를 보냈습니다. 동일 친구에게 31일 이후에 메시지 발송이 가능합니다.";
    static constexpr const char* TEXT_DAILY_LIMIT = "1일 초대 횟수를 초과하였습니다.";
    static constexpr const char* TEXT_SUCCESS_INVITE = "친구 초대 성공. 보석 100개를 받았습니다.";
    static constexpr const char* TEXT_SUCCESS_PRESENT = "친구에게 보석 50개의 선물을 보냈습니다.";
    static constexpr const char* TEXT_FRIEND_GONE =
        "카톡 친구가 아이디가 삭제되었습니다. 이 친구에게 더는 선물을 보낼 수 없습니다.";
    static constexpr const char* TEXT_FAIL_PRESENT =
        "선물 보내기에 실패했습니다... 이 에러가 계속 되면 운영진에 문의해 주세요.";

    engine::Ref<engine::Button> _btnExitTranparent;
    engine::Ref<engine::Button> _btnExit;
    engine::Ref<engine::Text> _tGuide;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    // obj is the client's reason, shown as text.
    void Show_Fail(const engine::Value& obj);
    void Show_Fail_Already_Sent() { ShowOutcome(TEXT_ALREADY_SENT); }
    void Show_Fail_Daily_Limit() { ShowOutcome(TEXT_DAILY_LIMIT); }
    void Show_SuccessInvite() { ShowOutcome(TEXT_SUCCESS_INVITE); }
    void Show_SuccessSendPresent() { ShowOutcome(TEXT_SUCCESS_PRESENT); }
    // 1: the friend's account is gone; anything else: a general failure.
    void Show_FailSendPresent(int error_code);

private:
    void ShowOutcome(const std::string& text);
    void SetButtonsShown(bool shown);
};
