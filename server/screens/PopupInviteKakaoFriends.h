#pragma once
// POPUP_INVITE_FRIENDS_KAKAO ("UI/Popup/Kakao Invite"): the friends who do not
// play yet, each with an invite button. The messenger client delivers the
// list (ResponseFromKakao_InvitableFriends) and reports sent invitations
// (DoneInviteFriend). A friend can be invited once in 31 days: the mark is a
// preference under the friend's uuid holding the Unix UTC second it ends.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "server/ZUKakaoFriend.h"
#include "shell/IPopup.h"

class PopupInviteKakaoFriends : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    static constexpr int DURATION_INVITE = 2678400;
    static constexpr float ROW_HEIGHT_DIVISOR = 7.1f;
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Kakao Invite Cell";
    static constexpr const char* TEXT_CONNECTING = "카톡 연결중...";
    static constexpr const char* TEXT_NO_FRIENDS = "초대할 수 있는 친구가 없습니다.";

    engine::Ref<engine::TableView> m_tableView;
    engine::Ref<engine::Text> _tGuide;
    bool isLoaded = false;
    std::vector<std::shared_ptr<ZUKakaoFriend>> _kakaos;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    // A list of text dictionaries with "name", "id", "profile_url", "os",
    // "isAllowedMsg" and "uuid". Not a list: nothing changes. An entry that
    // lacks a key ends the delivery there: the friends before it stay, the
    // table and guide are left as they were.
    void ResponseFromKakao_InvitableFriends(const engine::Value& obj);
    // The invitation to that friend was sent: the 31-day mark starts now.
    void DoneInviteFriend(const std::string& uuid);

    int rows(engine::TableView&) override { return static_cast<int>(_kakaos.size()); }
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView&, int row, bool visible) override;

    // The game clock in whole seconds, as the marks are compared.
    static int Now();

private:
    void Reload();
    void SetGuide(const char* text);
};
