/*
 * Fills a reusable table row for one friend and runs its invitation. Reset binds the friend,
 * redraws the row, rewires the button and asks for the picture if it is not yet downloaded. A
 * click passes ClickInvite's checks, is counted and saved, and then waits for the player's answer
 * in a popup; a yes hands the invitation to the messenger client.
 */
#include "server/screens/CellInviteKakaoFriend.h"

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZUKakaoClient.h"
#include "server/screens/KakaoProfilePicture.h"
#include "server/screens/PopupInviteKakaoFriends.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/screens/PopupCommonWithString.h"
#include "state/ZULocalUser.h"

namespace {
void ShowText(PopupCommonWithString::TYPE type, std::string text, PopupAction action = {})
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(type), engine::Value(std::move(text)),
                 std::move(action));
}
} // namespace

void CellInviteKakaoFriend::Reset(std::shared_ptr<ZUKakaoFriend> kakaoFriend)
{
    _isLoaded = true;
    _kakaoFriend = std::move(kakaoFriend);
    ResetDisplay();
    if (_btnSend) {
        // A reused row still carries its former listener; without the removal one click would run
        // ClickInvite twice.
        _btnSend->on_click.remove_all();
        _btnSend->on_click.add([this] { ClickInvite(); }, this);
    }
    LoadPicture();
}

void CellInviteKakaoFriend::ResetDisplay()
{
    if (!_kakaoFriend || !_kakaoFriend->_isChecked)
        return;
    if (_tTitle)
        _tTitle->set_text(_kakaoFriend->_kakaoName);
    KakaoProfilePicture::Show(*_kakaoFriend, _img.get());
    // _timeInvited is the moment from which inviting is open again: with 1000, the button is off
    // at 999 and on at 1000.
    const bool canInvite = PopupInviteKakaoFriends::Now() >= _kakaoFriend->_timeInvited;
    if (_disBtn)
        _disBtn->Interactable(canInvite);
    else if (_btnSend)
        _btnSend->set_interactable(canInvite);
}

void CellInviteKakaoFriend::LoadPicture()
{
    // Reached from Reset, start and on_enable, so a picture still missing is asked for again when
    // the row reappears.
    if (_kakaoFriend && !_kakaoFriend->_isDownloaded)
        KakaoProfilePicture::Load(_kakaoFriend, _img);
}

void CellInviteKakaoFriend::ClickInvite()
{
    if (!_kakaoFriend)
        return;
    // The first check that fails shows its message and ends the click, before anything is counted
    // or saved.
    if (_kakaoFriend->_os != "android") {
        ShowText(PopupCommonWithString::TYPE::ONLY_CONFIRM, TEXT_UNSUPPORTED_OS);
        return;
    }
    if (!_kakaoFriend->_isAllowedMsg) {
        ShowText(PopupCommonWithString::TYPE::ONLY_CONFIRM, TEXT_MSG_BLOCKED);
        return;
    }
    ZULocalUser& user = ZULocalUser::Instance();
    // With 39 invitations used this passes and the count becomes 40; the next click is refused.
    if (user.GetNumberInvitedFriends() >= MAX_INVITATIONS) {
        ShowText(PopupCommonWithString::TYPE::ONLY_CONFIRM, TEXT_LIMIT);
        return;
    }
    // Counted when offered: a cancelled confirmation still uses one up.
    user.SetNumberInvitedFriends(user.GetNumberInvitedFriends() + 1);
    user.SaveMB();
    // Copied now, because Reset may bind another friend to this row while the popup is open.
    const std::string uuid = _kakaoFriend->_kakaoUUID;
    engine::Ref<CellInviteKakaoFriend> self = this;
    ShowText(PopupCommonWithString::TYPE::YES_NO,
             engine::text::format(TEXT_CONFIRM, RichText::EscapeRichText(_kakaoFriend->_kakaoName)), [self, uuid] {
                 if (PopupManager* pm = PopupManager::Instance())
                     pm->ClosePopupIfAlive(POPUP::COMMON_WITH_STRING);
                 // The cell may have been reused or closed; the invitation
                 // goes to the friend it was offered for.
                 if (CellInviteKakaoFriend* cell = self.get())
                     cell->RealSend(uuid);
                 else if (ZUKakaoClient* client = engine::find_first<ZUKakaoClient>())
                     client->SendInvite(uuid);
             });
}

void CellInviteKakaoFriend::RealSend(const std::string& uuid)
{
    spdlog::debug("RealSend :{}", uuid);
    if (ZUKakaoClient* client = engine::find_first<ZUKakaoClient>())
        client->SendInvite(uuid);
}
