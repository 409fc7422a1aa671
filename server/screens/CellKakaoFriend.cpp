/*
 * Binds one friend to a reusable row and switches it between the present button and the sent mark.
 * Reset first clears a present wait that has run out and then draws, so the row shows the cleared
 * state. ResetPresentState goes by _isSent alone; the time is tested in Reset and ClickPresent.
 */
#include "server/screens/CellKakaoFriend.h"

#include "engine/GameObject.h"
#include "server/screens/KakaoProfilePicture.h"
#include "server/screens/PopupInviteKakaoFriends.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonWithString.h"
#include "state/ZULocalUser.h"

void CellKakaoFriend::Reset(std::shared_ptr<ZUKakaoFriend> kakaoFriend)
{
    _isLoaded = true;
    _kakaoFriend = std::move(kakaoFriend);
    // _timeSent holds the end of the wait, not the moment of sending: with 5000, a Reset at 5000
    // or later clears the mark.
    if (_kakaoFriend && PopupInviteKakaoFriends::Now() >= _kakaoFriend->_timeSent) {
        _kakaoFriend->_isSent = 0;
        _kakaoFriend->_timeSent = 0;
        ZULocalUser::Instance().SaveMB();
    }
    ResetDisplay();
    if (_btnSend) {
        _btnSend->on_click.remove_all();
        _btnSend->on_click.add([this] { ClickPresent(); }, this);
    }
    LoadPicture();
}

void CellKakaoFriend::ResetPresentState()
{
    const bool sent = _kakaoFriend && _kakaoFriend->_isSent != 0;
    if (_imgDis)
        _imgDis->game_object().set_active(sent);
    if (_btnSend)
        _btnSend->game_object().set_active(!sent);
}

void CellKakaoFriend::ResetDisplay()
{
    // Done before the check below, so a friend without _isChecked still gets the right button or
    // mark.
    ResetPresentState();
    if (!_kakaoFriend || !_kakaoFriend->_isChecked)
        return;
    if (_tTitle)
        _tTitle->set_text(_kakaoFriend->_kakaoName);
    KakaoProfilePicture::Show(*_kakaoFriend, _img.get());
}

void CellKakaoFriend::LoadPicture()
{
    if (_kakaoFriend && !_kakaoFriend->_isDownloaded)
        KakaoProfilePicture::Load(_kakaoFriend, _img);
}

void CellKakaoFriend::ClickPresent()
{
    if (!_kakaoFriend || PopupInviteKakaoFriends::Now() >= _kakaoFriend->_timeSent)
        return;
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::ONLY_CONFIRM),
                 engine::Value(std::string(TEXT_WAIT)));
    // The mark may have been set since the row was drawn; this brings the button in line with it.
    ResetPresentState();
}
