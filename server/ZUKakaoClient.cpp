/*
 * Loads the messenger client from the data folder, turns its friends into dictionaries for the
 * invitation popup and sends invitations through it. Both answers arrive by callback, so each
 * callback looks its popups up again and skips one that has gone.
 */
#include "server/ZUKakaoClient.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "platform/ServiceDelay.h"
#include "server/screens/PopupInviteKakaoFriends.h"
#include "server/screens/PopupKakaoWaiting.h"
#include "shell/PopupManager.h"

namespace {
// Null when there is no popup manager, the popup is not shown, or its object has no T component,
// so callers need one test for all three.
template <class T>
T* ShownPopup(POPUP popup)
{
    PopupManager* pm = PopupManager::Instance();
    engine::GameObject* obj = pm ? pm->FindShowedPopup(popup) : nullptr;
    return obj ? obj->get<T>() : nullptr;
}
} // namespace

void ZUKakaoClient::awake()
{
    // With no data folder _client stays as default-constructed.
    const auto& folder = engine::app().application().data_folder();
    if (!folder.empty())
        _client = platform::KakaoClient::FromFile(folder / platform::KakaoClient::FILE_NAME);
}

engine::Value ZUKakaoClient::InvitableFriends() const
{
    engine::Value list{engine::ValueList{}};
    for (const platform::KakaoFriendInfo& f : _client.Friends()) {
        engine::Value entry{engine::ValueMap{}};
        entry.set("name", f.name);
        entry.set("id", f.id);
        entry.set("profile_url", f.profileUrl);
        entry.set("os", f.os);
        // Sent as text because ZUKakaoFriend compares it with exactly "True"; any other spelling
        // would count as not allowed.
        entry.set("isAllowedMsg", std::string(f.allowedMsg ? "True" : "False"));
        entry.set("uuid", f.uuid);
        list.push_back(std::move(entry));
    }
    return list;
}

void ZUKakaoClient::RequestInvitableFriends(PopupInviteKakaoFriends& popup)
{
    if (!_client.IsLoggedIn())
        return;
    // The popup or this component may be destroyed before the delayed call runs, so it holds
    // handles and delivers only if both still exist.
    engine::Ref<PopupInviteKakaoFriends> target = &popup;
    engine::Ref<ZUKakaoClient> self = this;
    platform::ServiceDelay::After(0.0, [target, self] {
        PopupInviteKakaoFriends* p = target.get();
        ZUKakaoClient* client = self.get();
        if (p && client)
            p->ResponseFromKakao_InvitableFriends(client->InvitableFriends());
    });
}

void ZUKakaoClient::SendInvite(const std::string& uuid)
{
    // Shown before sending, so the callback can find the popup however soon the outcome comes.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::KAKAO_WAITING, 0, engine::Value(int32_t{0}));
    _client.SendInvite(uuid, [uuid](platform::KakaoInviteOutcome outcome, const std::string& detail) {
        auto* waiting = ShownPopup<PopupKakaoWaiting>(POPUP::KAKAO_WAITING);
        switch (outcome) {
        case platform::KakaoInviteOutcome::SUCCESS:
            // Only a success marks the friend as invited, and it does so even when the waiting
            // popup is no longer shown.
            if (auto* invite = ShownPopup<PopupInviteKakaoFriends>(POPUP::INVITE_FRIENDS_KAKAO))
                invite->DoneInviteFriend(uuid);
            if (waiting)
                waiting->Show_SuccessInvite();
            break;
        case platform::KakaoInviteOutcome::ALREADY_SENT:
            if (waiting)
                waiting->Show_Fail_Already_Sent();
            break;
        case platform::KakaoInviteOutcome::DAILY_LIMIT:
            if (waiting)
                waiting->Show_Fail_Daily_Limit();
            break;
        case platform::KakaoInviteOutcome::FAILED:
            if (waiting)
                waiting->Show_Fail(engine::Value(detail));
            break;
        }
    });
}
