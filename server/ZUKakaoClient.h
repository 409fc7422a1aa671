#pragma once
// Our bridge to the messenger client stand-in (platform::KakaoClient, read
// from "kakao.json" of the data folder): it hands the invitable friends to
// the invitation popup, takes its confirmed invitations, shows the waiting
// popup and reports each outcome there. A component on the scene object of
// the Kakao client (with KakaoManager and ZUKakaoContorller); without it the
// invitation popup keeps showing that it is connecting.
#include <string>

#include "engine/Component.h"
#include "engine/Value.h"
#include "platform/KakaoClient.h"

class PopupInviteKakaoFriends;

class ZUKakaoClient : public engine::Component {
public:
    platform::KakaoClient& Client() { return _client; }
    const platform::KakaoClient& Client() const { return _client; }
    void SetClient(platform::KakaoClient client) { _client = std::move(client); }

    // The friends as the invitation popup takes them: one text dictionary
    // each ("name", "id", "profile_url", "os", "isAllowedMsg", "uuid").
    engine::Value InvitableFriends() const;
    // Delivers the friends to the popup on a later frame; nothing when nobody
    // is logged in.
    void RequestInvitableFriends(PopupInviteKakaoFriends& popup);
    // Shows the waiting popup and sends; the outcome marks the friend and
    // reaches the waiting popup.
    void SendInvite(const std::string& uuid);

protected:
    void awake() override;

private:
    platform::KakaoClient _client;
};
