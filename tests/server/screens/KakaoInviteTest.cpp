// The invitation list: marks that last 31 days, the 40 invitations, the
// checks before an invitation, and the messenger's outcome.
#include "server/screens/KakaoFixture.h"

#include "server/LambdaFixture.h"

#include "engine/Text.h"
#include "server/screens/CellInviteKakaoFriend.h"
#include "server/screens/PopupInviteKakaoFriends.h"
#include "server/screens/PopupKakaoWaiting.h"

namespace kakao_test {
namespace {

// Follows an invitation from the delivered friend list through the confirmation to the messenger's
// answer. The four friends fill rows 0 to 3: two can be invited, the third is on another system
// and the fourth blocks messages. The client has to exist before the popup is shown, because the
// popup gets its friends from it. An invitation leaves its mark in the preferences under the
// friend's uuid, while the number of invitations is kept with the user.
constexpr const char* kFriends = R"({"user": {"id": "1001", "name": "Me"}, "friends": [
  {"id": "2002", "name": "Kim", "uuid": "u-kim", "os": "android", "allowed_msg": true},
  {"id": "3003", "name": "Lee", "uuid": "u-lee", "os": "android", "allowed_msg": true},
  {"id": "4004", "name": "Park", "uuid": "u-park", "os": "ios", "allowed_msg": true},
  {"id": "5005", "name": "Choi", "uuid": "u-choi", "os": "android", "allowed_msg": false}]})";

class KakaoInviteTest : public KakaoFixture {
protected:
    // Opens the popup when it is not shown, so helpers built on this, such as Guide(), can open it
    // too.
    PopupInviteKakaoFriends& Popup()
    {
        if (!Shown(POPUP::INVITE_FRIENDS_KAKAO))
            Show(POPUP::INVITE_FRIENDS_KAKAO);
        return *Popups().FindShowedPopup(POPUP::INVITE_FRIENDS_KAKAO)->get<PopupInviteKakaoFriends>();
    }
    std::string Guide() { return Popup()._tGuide->text(); }
    std::string Table() { return PathOf(POPUP::INVITE_FRIENDS_KAKAO, "Panel/TableView"); }
    // The row's cell (cells share one name, so no path tells them apart).
    CellInviteKakaoFriend* Cell(int row)
    {
        engine::GameObject* cell = H().cell(Table(), row);
        return cell ? cell->get<CellInviteKakaoFriend>() : nullptr;
    }
    // A row without a cell counts as one that cannot be invited, just like a row whose button is
    // greyed.
    bool CanInvite(int row)
    {
        CellInviteKakaoFriend* cell = Cell(row);
        return cell && cell->_btnSend->interactable();
    }
    // Shows the popup with the messenger's friends delivered.
    void ShowWithFriends()
    {
        Client(kFriends);
        Show(POPUP::INVITE_FRIENDS_KAKAO);
        Settle();
    }
    void ClickInvite(int row)
    {
        CellInviteKakaoFriend* cell = Cell(row);
        ASSERT_NE(cell, nullptr) << row;
        // Clicks the button object itself, as a path could not say which row is meant. The step
        // after it lets the resulting popup appear.
        ASSERT_TRUE(cell->_btnSend->click()) << row;
        H().step();
    }
};

TEST_F(KakaoInviteTest, WithoutTheMessengerThePopupKeepsConnecting)
{
    EXPECT_EQ(Guide(), PopupInviteKakaoFriends::TEXT_CONNECTING);
    // After this, Guide() opens the popup anew, and the second opening shows the text for no
    // friends instead of the connecting one.
    Popups().CloseLastPopup();
    H().step();
    EXPECT_EQ(Guide(), PopupInviteKakaoFriends::TEXT_NO_FRIENDS);
    EXPECT_TRUE(H().visible_rows(Table()).empty());
}

TEST_F(KakaoInviteTest, MarksEndingNowOrEarlierAreGoneAndLaterOnesHold)
{
    // A mark is the time at which it ends. All three are set from one reading of the clock, and
    // the 100 of margin keeps Lee's mark valid while the test runs.
    const int now = PopupInviteKakaoFriends::Now();
    Prefs().set_int("u-kim", now);       // ends exactly now
    Prefs().set_int("u-lee", now + 100); // still holds
    Prefs().set_int("u-park", now - 5);
    ShowWithFriends();

    const auto& friends = Popup()._kakaos;
    ASSERT_EQ(friends.size(), 4u);
    EXPECT_EQ(friends[0]->_isInvited, 0);
    EXPECT_EQ(friends[0]->_timeInvited, 0);
    // Marks that have ended are removed from the store, not just ignored, including the one that
    // ends exactly now.
    EXPECT_FALSE(Prefs().has("u-kim"));
    EXPECT_FALSE(Prefs().has("u-park"));
    EXPECT_EQ(friends[1]->_isInvited, 1);
    EXPECT_EQ(friends[1]->_timeInvited, now + 100);
    EXPECT_EQ(Prefs().get_int("u-lee"), now + 100);
    EXPECT_EQ(Guide(), "");

    EXPECT_TRUE(CanInvite(0));
    EXPECT_FALSE(CanInvite(1)) << "an invited friend waits out the 31 days";
    EXPECT_EQ(Cell(1)->_tTitle->text(), "Lee");
}

TEST_F(KakaoInviteTest, TheFortiethInvitationIsOfferedTheFortyFirstRefusedAndCancellingStillCounts)
{
    ShowWithFriends();
    // One below the limit: the next click makes 39 + 1 = 40 and is still allowed.
    User().SetNumberInvitedFriends(39);
    ClickInvite(0);
    EXPECT_EQ(ShownText(), engine::text::format(CellInviteKakaoFriend::TEXT_CONFIRM, "Kim"));
    EXPECT_EQ(ShownLayout(POPUP::COMMON_WITH_STRING), static_cast<uint32_t>(PopupCommonWithString::TYPE::YES_NO));
    // The invitation is counted as soon as the question is shown, before the player answers it.
    EXPECT_EQ(User().GetNumberInvitedFriends(), 40);

    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnCancel"))) << H().last_error();
    H().step();
    EXPECT_FALSE(Shown(POPUP::COMMON_WITH_STRING));
    EXPECT_EQ(User().GetNumberInvitedFriends(), 40) << "a cancelled confirmation still counts";

    // Cancelling left no mark on Kim, so the button can be clicked again. With 40 already counted,
    // this click is refused and adds nothing.
    ClickInvite(0);
    EXPECT_EQ(ShownText(), CellInviteKakaoFriend::TEXT_LIMIT);
    EXPECT_EQ(ShownLayout(POPUP::COMMON_WITH_STRING), static_cast<uint32_t>(PopupCommonWithString::TYPE::ONLY_CONFIRM));
    EXPECT_EQ(User().GetNumberInvitedFriends(), 40);
}

TEST_F(KakaoInviteTest, OtherDevicesAndBlockedMessagesAreRefusedWithoutCounting)
{
    ShowWithFriends();
    // Row 2 is Park, whose "os" is "ios"; row 3 below is Choi, whose allowed_msg is false.
    ClickInvite(2);
    EXPECT_EQ(ShownText(), CellInviteKakaoFriend::TEXT_UNSUPPORTED_OS);
    Popups().CloseLastPopup();
    H().step();
    ClickInvite(3);
    EXPECT_EQ(ShownText(), CellInviteKakaoFriend::TEXT_MSG_BLOCKED);
    EXPECT_EQ(User().GetNumberInvitedFriends(), 0);
}

TEST_F(KakaoInviteTest, AConfirmedInvitationGoesToTheMessengerAndMarksTheFriendFor31Days)
{
    ShowWithFriends();
    ClickInvite(0);
    // No step follows this click, so the checks below see the waiting popup before the messenger's
    // answer has been handled.
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().last_error();
    // The waiting popup cannot be closed until the messenger answers.
    ASSERT_TRUE(Shown(POPUP::KAKAO_WAITING));
    EXPECT_FALSE(H().active(PathOf(POPUP::KAKAO_WAITING, "Panel/BtnExit")));
    Settle();

    auto* client = engine::find_first<ZUKakaoClient>();
    // The messenger is given the friend's uuid, the same string that serves as the key of the
    // mark.
    EXPECT_EQ(client->Client().SentInvites(), std::vector<std::string>{"u-kim"});
    const int mark = Prefs().get_int("u-kim");
    // The clock may have moved on since the mark was set. If it was set at T and Now() is T + 1,
    // the bound is T + 1 + duration - 1, which the mark still meets.
    EXPECT_GE(mark, PopupInviteKakaoFriends::Now() + PopupInviteKakaoFriends::DURATION_INVITE - 1);
    EXPECT_EQ(Popup()._kakaos[0]->_isInvited, 1);
    auto* waiting = Popups().FindShowedPopup(POPUP::KAKAO_WAITING)->get<PopupKakaoWaiting>();
    EXPECT_EQ(waiting->_tGuide->text(), PopupKakaoWaiting::TEXT_SUCCESS_INVITE);
    EXPECT_TRUE(H().active(PathOf(POPUP::KAKAO_WAITING, "Panel/BtnExit")));
    EXPECT_FALSE(CanInvite(0));
}

TEST_F(KakaoInviteTest, AFailedInvitationShowsTheReasonAsPlainText)
{
    ZUKakaoClient& client = Client(kFriends);
    // The reason carries tags so that the last checks can tell whether it reaches the label as
    // markup.
    client.Client().SetInviteOutcome("<b>quota</b>");
    Show(POPUP::INVITE_FRIENDS_KAKAO);
    Settle();
    ClickInvite(0);
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().last_error();
    Settle();
    const std::string shown = Popups().FindShowedPopup(POPUP::KAKAO_WAITING)->get<PopupKakaoWaiting>()->_tGuide->text();
    // Searching backwards from position 0 finds the prefix only at the very start, so this means
    // "begins with".
    EXPECT_EQ(shown.rfind("친구 초대 실패. ", 0), 0u) << shown;
    EXPECT_TRUE(server_testing::NoMarkup(shown)) << shown;
    EXPECT_FALSE(Prefs().has("u-kim")) << "no mark for an invitation that failed";
}

TEST_F(KakaoInviteTest, ADeliveryWithABadEntryKeepsTheFriendsBeforeItAndTheOldTable)
{
    PopupInviteKakaoFriends& popup = Popup();
    engine::Value good{engine::ValueMap{}};
    // A good entry has all six keys, while the bad one below has only a name.
    for (const char* key : {"name", "id", "profile_url", "os", "isAllowedMsg", "uuid"})
        good.set(key, std::string("1"));
    engine::Value bad{engine::ValueMap{{"name", std::string("x")}}};
    // Reading stops at the bad entry: the first friend is kept and the good one after it is not
    // reached, which leaves one.
    popup.ResponseFromKakao_InvitableFriends(engine::Value(engine::ValueList{good, bad, good}));
    EXPECT_EQ(popup._kakaos.size(), 1u);
    EXPECT_EQ(Guide(), PopupInviteKakaoFriends::TEXT_CONNECTING) << "the guide keeps its text";
    EXPECT_TRUE(H().visible_rows(Table()).empty()) << "the table is not reloaded";

    // A value that is not a list changes nothing, so the one friend from before remains.
    popup.ResponseFromKakao_InvitableFriends(engine::Value("not a list"));
    EXPECT_EQ(popup._kakaos.size(), 1u);
    // An empty list is a valid delivery, unlike the two before it, and so does change the guide.
    popup.ResponseFromKakao_InvitableFriends(engine::Value(engine::ValueList{}));
    EXPECT_EQ(Guide(), PopupInviteKakaoFriends::TEXT_NO_FRIENDS);
}

} // namespace
} // namespace kakao_test
