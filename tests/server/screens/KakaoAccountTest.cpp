// The end of the tie to the KakaoTalk account on this device: the logout,
// the leave, and going ahead with another account.
#include "server/screens/KakaoFixture.h"

#include "engine/FileUtil.h"
#include "engine/MethodTable.h"
#include "shell/RichText.h"
#include "shell/screens/ScreenParts.h"
#include "server/screens/KakaoScreens.h"
#include "server/screens/OptionKakaoLeave.h"
#include "server/screens/OptionKakaoLogout.h"
#include "server/screens/PopupUnMatchKakaoId.h"

namespace kakao_test {
namespace {

// Takes the player through logout, leave and account switch, and checks when the preferences are
// emptied, when saving is disabled and when the app asks to quit. The logout waits for the
// server's pre_save answer and the leave for a LEAVE_KAKAO result, so the tests look at the store
// both before and after these arrive. The main fixture writes preferences to disk and logs the
// messenger in, which gives a wipe something to remove and the menu its two entries. The mismatch
// popup is instantiated directly and driven through its own methods.
constexpr const char* kPreSaveOk = R"({"result":1,"method":"pre_save","pre_save":true,"server_dia":100})";
constexpr const char* kLoggedIn = R"({"user": {"id": "1001", "name": "Me"}})";
// A text of the player's language, never its key.
std::string Text(const char* key)
{
    const std::string text = ScreenParts::Localized(key);
    // If both the popup and this lookup fell back to the key, comparing them would still pass. A
    // text equal to its key therefore fails here.
    EXPECT_NE(text, key) << "no text for " << key;
    return text;
}

class KakaoAccountTest : public KakaoFixture {
protected:
    void SetUp() override
    {
        KakaoFixture::SetUp();
        Prefs().set_int("ShowIntro", 1);
        Prefs().set_int("lang", 3);
        // Wiped() also searches the file, so ShowIntro has to be on disk before a test can show
        // that it went away.
        ASSERT_TRUE(Prefs().flush());
        // Without a logged-in messenger the options menu has no logout or leave entry to click.
        Client(kLoggedIn);
    }
    std::string Entry(const char* name) { return PathOf(POPUP::OPTION, std::string("Panel/") + name); }
    // Options menu → logout → yes.
    void ConfirmLogout()
    {
        // The caller queues the server's reply beforehand. On return the yes has been clicked and
        // one step has run, but the logout is settled only after the caller's Settle().
        Show(POPUP::OPTION);
        ASSERT_TRUE(H().click(Entry("OptionKakaoLogout"))) << H().last_error();
        H().step();
        ASSERT_EQ(ShownText(), Text(OptionKakaoLogout::KEY_CONFIRM));
        ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().last_error();
        H().step();
    }
    // Empty, in memory and on disk.
    bool Wiped() { return Prefs().size() == 0 && engine::read_file(Prefs().file()).value_or("x").find("ShowIntro") == std::string::npos; }
};

TEST_F(KakaoAccountTest, LogoutSettlesWithTheServerFirstThenWipesStopsSavingAndQuitsAfterTwoAndAHalfSeconds)
{
    transport->QueueReply(kPreSaveOk);
    // The reply must still be on its way when ConfirmLogout() returns, so that the checks before
    // Settle() see the device between request and answer.
    transport->SetFaults({0.5, false, false});
    ConfirmLogout();
    ASSERT_FALSE(transport->Requests().empty());
    EXPECT_EQ(LastRequest()["method"], "pre_save");
    EXPECT_TRUE(engine::json::has(LastRequest(), "dum_dia")) << "the dia settle before the device forgets them";
    // Sent, not yet answered: nothing is gone.
    EXPECT_TRUE(Prefs().has("ShowIntro"));
    EXPECT_FALSE(User().IsDisableSaveData());

    Settle();
    EXPECT_TRUE(Wiped());
    EXPECT_TRUE(User().IsDisableSaveData());
    EXPECT_TRUE(Shown(POPUP::LOGOUT_KAKAO));
    EXPECT_FALSE(H().quit_requested());
    H().set_time_scale(0.0f); // the countdown runs on real time
    // The two checks close in on the 2.5 seconds: 2.3 is still before it, and 2.3 + 0.3 = 2.6 is
    // past it.
    H().advance(2.3);
    EXPECT_FALSE(H().quit_requested());
    H().advance(0.3);
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(KakaoAccountTest, AfterTheLogoutTheBackKeyQuitsAtOnce)
{
    transport->QueueReply(kPreSaveOk);
    ConfirmLogout();
    Settle();
    ASSERT_TRUE(Shown(POPUP::LOGOUT_KAKAO));
    // No time is advanced here, so the quit comes from the key and not from the countdown.
    H().press_back();
    EXPECT_TRUE(H().quit_requested());
    EXPECT_TRUE(Shown(POPUP::LOGOUT_KAKAO)) << "the back key leaves the notice alone";
}

TEST_F(KakaoAccountTest, AFailedOrRefusedLogoutWipesNothingAndALaterSaveDoesNotCompleteIt)
{
    transport->QueueFailure();
    ConfirmLogout();
    Settle();
    // The failed request leaves a message open, which is closed before the menu is used again.
    CloseMessage();
    EXPECT_TRUE(Prefs().has("ShowIntro"));

    // Unlike the failure above, this answer does arrive, but with result 0. It must count as a
    // refusal and not as a completed settlement.
    transport->QueueReply(R"({"result":0,"method":"pre_save","error_code":"refused"})");
    ConfirmLogout();
    Settle();
    EXPECT_TRUE(Prefs().has("ShowIntro"));

    // The save popup's own settlement answers PRE_SAVE too; it must not wipe.
    Api().NotifyRequest(ZU_REQUEST::PRE_SAVE, engine::Value(engine::ValueMap{{"req", int32_t{15}}}));
    H().step();
    EXPECT_TRUE(Prefs().has("ShowIntro"));
    EXPECT_FALSE(User().IsDisableSaveData());
    EXPECT_FALSE(Shown(POPUP::LOGOUT_KAKAO));
}

TEST_F(KakaoAccountTest, ALogoutDroppedWhileAnotherRequestIsAwaitedSendsNothing)
{
    ASSERT_TRUE(Api().CallStartChangeName("Busy")); // no scripted reply: it stays awaited
    // Counted after the name change went out, so any difference comes from the logout.
    const size_t before = transport->Requests().size();
    ConfirmLogout();
    EXPECT_EQ(transport->Requests().size(), before);
    auto* option = H().get<OptionKakaoLogout>(Entry("OptionKakaoLogout"));
    ASSERT_NE(option, nullptr);
    // A wait left on would let the next PRE_SAVE, whoever asked for it, complete a logout that was
    // never sent.
    EXPECT_FALSE(option->IsWaitingPreSave());
}

TEST_F(KakaoAccountTest, LeaveAsksTwiceAndCompletesOnlyWhenTheMessengerReportsTheUnlink)
{
    Show(POPUP::OPTION);
    ASSERT_TRUE(H().click(Entry("OptionKakaoLeave"))) << H().last_error();
    H().step();
    EXPECT_EQ(ShownText(), Text(OptionKakaoLeave::KEY_CONFIRM_1));
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().last_error();
    H().step();
    EXPECT_EQ(ShownText(), Text(OptionKakaoLeave::KEY_CONFIRM_2));
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().last_error();
    H().step();
    EXPECT_TRUE(Prefs().has("ShowIntro")) << "the second yes hands over to the messenger only";

    auto* option = H().get<OptionKakaoLeave>(Entry("OptionKakaoLeave"));
    ASSERT_NE(option, nullptr);
    // The messenger's side is played by hand: first its answer to the unlink, then the LEAVE_KAKAO
    // result that decides the outcome.
    option->Response_Unlink();
    // An errorCode in the result marks a failure, which shows the error text and leaves the store
    // as it was.
    Api().NotifyRequest(ZU_REQUEST::LEAVE_KAKAO,
                        engine::Value(engine::ValueMap{{"req", int32_t{17}}, {"errorCode", std::string("1")}}));
    H().step();
    EXPECT_EQ(ShownText(), Text(OptionKakaoLeave::KEY_ERROR));
    EXPECT_TRUE(Prefs().has("ShowIntro"));

    // The same result without an errorCode is the success. It completes the leave after the
    // earlier error, with no new confirmation.
    Api().NotifyRequest(ZU_REQUEST::LEAVE_KAKAO, engine::Value(engine::ValueMap{{"req", int32_t{17}}}));
    H().step();
    EXPECT_TRUE(Wiped());
    EXPECT_TRUE(User().IsDisableSaveData());
    EXPECT_TRUE(Shown(POPUP::LEAVE_KAKAO));
    H().advance(2.6);
    EXPECT_TRUE(H().quit_requested());
}

// Receives the popup's report that the login is complete and counts it. The popup is given only
// the game object, so the method has to be listed by name in the method table.
class LoginCallback : public engine::Component {
public:
    int completed = 0;
    void NextCompleteLogin() { ++completed; }
    const engine::MethodTable* method_table() const override
    {
        // Built once, on the first call, and shared by all instances. It extends the table of
        // Component, so the base's methods can still be found.
        static const engine::MethodTable table(Component::method_table(),
                                               {{"NextCompleteLogin", &LoginCallback::NextCompleteLogin}});
        return &table;
    }
};

TEST_F(KakaoAccountTest, GoingAheadWithAnotherAccountEmptiesTheStoreBeforeStoringTheNewAccount)
{
    // Gives the run some state of the old account, whose absence is checked after the switch.
    User().SetName("Old hero");
    engine::GameObject* popupObj = H().app().resources().instantiate(KakaoScreens::UNMATCH_RESOURCE);
    ASSERT_NE(popupObj, nullptr);
    auto& callback = engine::create_object("Login").add_component<LoginCallback>();
    auto* popup = popupObj->get<PopupUnMatchKakaoId>();
    // The new name holds a closing colour tag on purpose: put into the label unescaped, it would
    // end the label's own colour early.
    popup->GoActive(&callback.game_object(), "9009", "New</color>", "Old");
    H().step();
    EXPECT_NE(popup->_tDesc->text().find(RichText::EscapeRichText("New</color>")), std::string::npos)
        << "the name cannot close the label's own colour tag: " << popup->_tDesc->text();

    ASSERT_TRUE(H().click(popupObj->path() + "/Panel/BtnGoAhead")) << H().last_error();
    H().step();
    // This shows the order of the steps. Keys written before the wipe would be gone with it, and
    // without a wipe ShowIntro and lang would be counted too.
    EXPECT_EQ(Prefs().size(), 2u) << "only the new account's two keys";
    EXPECT_EQ(Prefs().get_string("kakao_pre_id"), "9009");
    // The name is escaped only for the label; the store keeps it as it was given.
    EXPECT_EQ(Prefs().get_string("kakao_pre_name"), "New</color>");
    EXPECT_FALSE(Prefs().has("ShowIntro"));
    EXPECT_FALSE(Prefs().has("lang"));
    EXPECT_EQ(ZULocalUser::GetKakaoID(), "9009");
    EXPECT_NE(User().GetUserName(), "Old hero") << "the run does not carry the old account's state";
    EXPECT_EQ(callback.completed, 1);
    EXPECT_FALSE(popupObj->active_self());
}

TEST_F(KakaoAccountTest, TheMismatchPopupsLogoutQuitsAfterItsNotice)
{
    engine::GameObject* popupObj = H().app().resources().instantiate(KakaoScreens::UNMATCH_RESOURCE);
    ASSERT_NE(popupObj, nullptr);
    auto* popup = popupObj->get<PopupUnMatchKakaoId>();
    // No callback object is passed, since this test logs out and never completes a login.
    popup->GoActive(nullptr, "1", "a", "b");
    H().step();
    EXPECT_FALSE(popup->_goExit->active_self());
    popup->Response_Logout();
    EXPECT_TRUE(popup->_goExit->active_self());
    // The quit falls between 1.7 and 1.7 + 0.2 = 1.9 seconds, sooner than after the logout from
    // the options menu.
    H().advance(1.7);
    EXPECT_FALSE(H().quit_requested());
    H().advance(0.2);
    EXPECT_TRUE(H().quit_requested());
}

// Without a messenger login there is no account to end: the menu offers
// neither entry, so no click can wipe the game; with one, both show in the
// player's language (English here).
class KakaoAccountEntriesTest : public KakaoFixture {};

TEST_F(KakaoAccountEntriesTest, OnlyAMessengerLoginShowsLogoutAndLeave)
{
    struct Case {
        const char* kakaoFile;
        bool shown;
    };
    // The cases are no messenger at all, a messenger whose data has no user, and one that is
    // logged in. The second shows that a client alone is not enough.
    for (const Case c : {Case{nullptr, false}, Case{R"({"friends": []})", false}, Case{kLoggedIn, true}}) {
        const std::string what = c.kakaoFile ? c.kakaoFile : "no messenger";
        Launch();
        // SetUp() registered the screens with the resources of the app it had then, so this is
        // repeated after each Launch().
        KakaoScreens::Register(H().app().resources());
        if (c.kakaoFile)
            Client(c.kakaoFile);
        Show(POPUP::OPTION);
        engine::GameObject* logout = H().find(PathOf(POPUP::OPTION, "Panel/OptionKakaoLogout"));
        engine::GameObject* leave = H().find(PathOf(POPUP::OPTION, "Panel/OptionKakaoLeave"));
        EXPECT_EQ(logout != nullptr, c.shown) << what;
        EXPECT_EQ(leave != nullptr, c.shown) << what;
        // The EXPECTs above do not stop the test, so the labels are read only when both entries
        // exist.
        if (logout && leave) {
            EXPECT_EQ(H().text(logout->path() + "/Text"), "Log out");
            EXPECT_EQ(H().text(leave->path() + "/Text"), "Delete account");
        }
    }
}

} // namespace
} // namespace kakao_test
