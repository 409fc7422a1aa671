#pragma once
// One row of the invitation list: the friend's name and picture and an invite
// button, disabled while the friend's invitation mark holds. Inviting checks
// the friend's device and message setting and the player's 40 invitations,
// counts the invitation (and saves) before the player confirms, and hands the
// confirmed one to the messenger client (RealSend).
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"
#include "server/ZUKakaoFriend.h"
#include "shell/main/DisableButton.h"

class CellInviteKakaoFriend : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellInviteKakaoFriend";
    static constexpr int MAX_INVITATIONS = 40;
    static constexpr const char* TEXT_UNSUPPORTED_OS = "지원하지 않는 OS를 사용하는 유저입니다.";
    static constexpr const char* TEXT_MSG_BLOCKED = "초대메시지 수신을 차단한 유저입니다.";
    static constexpr const char* TEXT_LIMIT = "초대메시지 최대 인원수를 초과했습니다.";
    static constexpr const char* TEXT_CONFIRM = "{0}님에게 카카오톡으로 초대 메시지를 보냅니다.";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btnSend;
    engine::Ref<DisableButton> _disBtn;
    std::shared_ptr<ZUKakaoFriend> _kakaoFriend;
    bool _isLoaded = false;

    void Reset(std::shared_ptr<ZUKakaoFriend> kakaoFriend);
    void ClickInvite();
    // Hands the invitation to the messenger client.
    void RealSend(const std::string& uuid);

protected:
    void start() override { LoadPicture(); }
    void on_enable() override { LoadPicture(); }

private:
    void ResetDisplay();
    void LoadPicture();
};
