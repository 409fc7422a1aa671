// The notices that end a run, in the main scene reached by a real start-up,
// and the small shell pieces around them.
#include "StartupFixture.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "shell/PopupManager.h"
#include "shell/startup/LinkAppVer.h"
#include "shell/startup/LinkUserId.h"
#include "shell/startup/ZUNetworkManager.h"
#include "shell/startup/ZUServiceMove.h"
#include "shell/screens/ScreenParts.h"

namespace scenarios {
namespace {

// Opens notices over the main scene and checks how they end the run or lead out of it: by a
// button, by the back key or by time. SetUp leaves each test in that scene with the intro skipped;
// Show opens a popup and runs a frame, and PopupPath leads to its parts. Whether the run was ended
// is read from quit_requested. The last tests put shell parts into the same scene and check their
// texts, their buttons and the single network manager.
class ExitPopups : public StartupFixture {
protected:
    void SetUp() override
    {
        // A player who has seen the intro.
        engine::Preferences prefs(data.path() / "prefs.json");
        // Must be in the file before Launch, so that the start-up finds the intro already seen; no
        // test here walks through it.
        prefs.set_int(ZUSceneLoader::PREF_SHOW_INTRO, 1);
        ASSERT_TRUE(prefs.flush());
        Launch();
        ASSERT_TRUE(RunUntilMainScene(120)) << H().dump_tree();
    }

    PopupManager& Popups() { return *PopupManager::Instance(); }
    // The default argument serves the popups that are shown without data of their own. The frame
    // afterwards lets the popup open before a test looks at it.
    void Show(POPUP popup, engine::Value arg = engine::Value(int32_t{0}))
    {
        Popups().Show(popup, 0, std::move(arg));
        H().step();
    }
    // Popups::RootName compiles beside the member function Popups() because a name before :: is
    // looked up among types and namespaces only.
    std::string PopupPath(POPUP popup) { return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)); }
};

TEST_F(ExitPopups, ExitPromptQuitsOnYesAndClosesOnNo)
{
    // No comes first, because the quit that Yes requests would spoil the check that No requests
    // none.
    Show(POPUP::EXIT);
    ASSERT_TRUE(H().active(PopupPath(POPUP::EXIT))) << H().dump_tree();
    ASSERT_TRUE(H().click(PopupPath(POPUP::EXIT) + "/Panel/BtnNo"));
    H().step();
    EXPECT_FALSE(Popups().IsPopup());
    EXPECT_FALSE(H().quit_requested());

    Show(POPUP::EXIT);
    ASSERT_TRUE(H().click(PopupPath(POPUP::EXIT) + "/Panel/BtnYes"));
    H().step();
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(ExitPopups, DeviceMismatchNamesTheDeviceAndQuitsOnTheFirstBackFrame)
{
    Show(POPUP::NOT_MATCHING_DEVICE, engine::Value("Galaxy <S9>"));
    const std::string info = PopupPath(POPUP::NOT_MATCHING_DEVICE) + "/Panel/Desc";
    EXPECT_NE(H().text(info).find("Galaxy"), std::string::npos);
    // Text in angle brackets could be taken for markup by the label, so the name must not arrive
    // there as it was sent.
    EXPECT_EQ(H().text(info).find("<S9>"), std::string::npos) << "the server's text forms no tag";
    EXPECT_TRUE(H().active(PopupPath(POPUP::NOT_MATCHING_DEVICE) + "/Panel/Back"));

    // Shown again: the text follows the new argument.
    Show(POPUP::NOT_MATCHING_DEVICE, engine::Value("Pixel 8"));
    EXPECT_NE(H().text(info).find("Pixel 8"), std::string::npos);
    EXPECT_EQ(H().text(info).find("Galaxy"), std::string::npos);

    EXPECT_FALSE(H().quit_requested());
    H().press_back(1);
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(ExitPopups, LoadCompleteQuitsAfterTwoSecondsEvenWithTheClockStopped)
{
    // With the scale at 0 the game's time stands still, so the notice must count real time. The
    // checks at 1.9 s and 2.1 s enclose the two seconds.
    H().set_time_scale(0.0f);
    Show(POPUP::LOAD_COMPLETE);
    H().advance(1.9);
    EXPECT_FALSE(H().quit_requested());
    H().advance(0.2);
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(ExitPopups, LoadCompleteTakesTheBackKeyOnlyAfterHalfASecond)
{
    Show(POPUP::LOAD_COMPLETE);
    H().advance(0.3);
    H().press_back(1);
    EXPECT_FALSE(H().quit_requested());
    EXPECT_TRUE(Popups().IsPopup()) << "the main scene's back key leaves it alone";
    // 0.3 + 0.2 s, with the frame that Show ran, get past the half second but stay far below the
    // two seconds, so the quit comes from the key and not from the time.
    H().advance(0.2);
    H().press_back(1);
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(ExitPopups, MinorUpdateOpensTheStorePage)
{
    Show(POPUP::MINOR_VERSION_UPDATE);
    ASSERT_TRUE(H().click(PopupPath(POPUP::MINOR_VERSION_UPDATE) + "/Panel/BtnGotoUpdate"));
    EXPECT_EQ(H().opened_urls().back(), "https://example.com/store");
}

TEST_F(ExitPopups, LabelsShowTheVersionAndTheRegisteredId)
{
    engine::GameObject& ui = *H().find("IdleGameUI");
    H().build([&] {
        ScreenParts::Label("Version", ui, {}, {200.0f, 40.0f}, 20.0f).game_object().add_component<LinkAppVer>();
        ScreenParts::Label("UserId", ui, {}, {200.0f, 40.0f}, 20.0f).game_object().add_component<LinkUserId>();
    });
    H().step();
    EXPECT_EQ(H().text("IdleGameUI/Version"), "V:" + H().app().application().version());
    EXPECT_EQ(H().text("IdleGameUI/UserId"), ZULocalUser::Instance().GetUserId());
    // Without this the check above would also pass for a player who was never registered, with the
    // default id on both sides.
    EXPECT_NE(H().text("IdleGameUI/UserId"), ZULocalUser::DEFAULT_USER_ID);
}

TEST_F(ExitPopups, ASecondNetworkManagerIsRefused)
{
    ZUNetworkManager& first = ZUNetworkManager::Instance();
    EXPECT_EQ(&ZUNetworkManager::Instance(), &first);
    engine::create_object("Another").add_component<ZUNetworkManager>();
    H().step();
    EXPECT_TRUE(H().log_contains("A singleton ZUNetworkManager already exists! Destroying new one."));
    EXPECT_EQ(&ZUNetworkManager::Instance(), &first);
    // Only the component is gone; the object it was added to is still found.
    EXPECT_EQ(H().find("Another")->get<ZUNetworkManager>(), nullptr);
}

TEST_F(ExitPopups, ServiceMoveCodeHidesTheLoadButtonAndItsButtonsWork)
{
    engine::GameObject& ui = *H().find("IdleGameUI");
    ZUServiceMove* move = nullptr;
    H().build([&] {
        engine::GameObject& panel = engine::create_object("ServiceMove", &ui);
        move = &panel.add_component<ZUServiceMove>();
        // The parts are wired by hand, and before SetCode, which hides one button and writes the
        // label without waiting for a frame. The step after it binds the buttons, so the clicks
        // come later still.
        move->_btnClose = &ScreenParts::CaptionButton("BtnClose", panel, {}, {100.0f, 50.0f}, "x");
        move->_btnGotoSave = &ScreenParts::CaptionButton("BtnGotoSave", panel, {}, {100.0f, 50.0f}, "load");
        move->_tCode = &ScreenParts::Label("Code", panel, {}, {200.0f, 50.0f}, 20.0f);
    });
    move->SetCode("ABCD1234"); // before its buttons are bound
    EXPECT_FALSE(H().active("IdleGameUI/ServiceMove/BtnGotoSave"));
    EXPECT_EQ(H().text("IdleGameUI/ServiceMove/Code"), "ABCD1234");
    H().step();
    ASSERT_TRUE(H().click("IdleGameUI/ServiceMove/BtnClose"));
    EXPECT_FALSE(H().active("IdleGameUI/ServiceMove"));

    // Without a code the other button leads to entering one.
    H().find("IdleGameUI/ServiceMove")->set_active(true);
    // SetCode hid this button, so it is shown again by hand to stand for a panel without a code.
    H().find("IdleGameUI/ServiceMove/BtnGotoSave")->set_active(true);
    ASSERT_TRUE(H().click("IdleGameUI/ServiceMove/BtnGotoSave"));
    H().step();
    EXPECT_FALSE(H().active("IdleGameUI/ServiceMove"));
    EXPECT_NE(Popups().FindShowedPopup(POPUP::LOAD), nullptr);
}

} // namespace
} // namespace scenarios
