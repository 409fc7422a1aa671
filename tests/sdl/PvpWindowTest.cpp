// PVP in a real window (a private Xvfb when there is no display), against
// one in-process backend shared by two devices: the first player uploads a
// deck with two spells; the second opens the PVP panel with the battle
// view's button, finds the first as opponent in the match popup and fights
// it, the opponent's spell buttons on the battle view. Reached by mouse
// clicks; screenshots go to ZU_TEST_SHOTS when set.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "GameWindowFixture.h"
#include "backend/Backend.h"
#include "battle/ZUGameController.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "modes/ZUPVPController.h"
#include "server/ZUBackendConnection.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* MAIN = "IdleGameUI/MainScreen/Pvp/Main";
constexpr const char* INGAME = "IdleGameUI/MainScreen/BattleView/PvpIngame";

class PvpWindowTest : public sdltest::GameWindowFixture {
protected:
    // Two devices on one backend: the fixture's own start is replaced.
    void SetUp() override
    {
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
        backend::BackendOptions backendOptions;
        backendOptions.databasePath = (data.path() / "test-backend.sqlite").string();
        server = std::make_shared<backend::Backend>(backendOptions);

        // The defender's device, headless: its deck and two spells go up.
        Launch(ZUBackendConnection::InProcess(server), data.path() / "defender");
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        defender = ZULocalUser::Instance().GetUserId();
        ASSERT_TRUE(ZULambdaAPI::Instance()->CallPvpEnter("[0:5,1:5,2:5]", "[0:1]", "[1:0,2:0]"));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));

        // The attacker's device, in the window.
        window = std::make_unique<engine::sdl::Presenter>();
        engine::sdl::WindowOptions options;
        options.width = windowWidth;
        options.height = windowHeight;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch(ZUBackendConnection::InProcess(server), data.path() / "attacker");
        // Past stage 50 (PVP is open) and no tutorial step over the screens.
        for (int32_t i = 0; i < static_cast<int32_t>(TUTORIAL_INDEX::MAX); ++i)
            ZULocalUser::Instance().SetTutorialDone(static_cast<TUTORIAL_INDEX>(i), true);
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        Frames(60);
        ASSERT_TRUE(ZUGameController::IsInited());
    }
    // The control lies wholly on the screen.
    void ExpectOnScreen(const std::string& path)
    {
        const engine::Rect r = engine::RectLayout::screen_rect(*engine::find_path(path));
        const engine::Rect screen = engine::RectLayout::screen_rect(*engine::find_path("IdleGameUI/MainScreen"));
        EXPECT_GE(r.x0, screen.x0 - 0.5f) << path;
        EXPECT_LE(r.x1, screen.x1 + 0.5f) << path;
        EXPECT_GE(r.y0, screen.y0 - 0.5f) << path;
        EXPECT_LE(r.y1, screen.y1 + 0.5f) << path;
    }
    bool Idle() { return FramesUntil([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }, 300); }
    static std::string Popup(POPUP popup) { return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)); }

    std::shared_ptr<backend::Backend> server;
    std::string defender;
};

TEST_F(PvpWindowTest, ThePanelTheMatchPopupAndABattleWithTheOpponentsSpells)
{
    Click("IdleGameUI/MainScreen/BattleView/BtnPvp");
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(H().active(MAIN));
    Frames(10);
    EXPECT_EQ(H().text(std::string(MAIN) + "/Rating"), "1000");
    EXPECT_EQ(H().text(std::string(MAIN) + "/Tickets"), "(5/5)");
    for (const char* control : {"BtnMatch", "BtnClose", "BtnOldTop100", "Toggles/Toggle0", "Toggles/Toggle3"})
        ExpectOnScreen(std::string(MAIN) + "/" + control);
    Shot("pvp-panel");

    Click(std::string(MAIN) + "/BtnMatch");
    ASSERT_TRUE(Idle());
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::PVP_MATCH), nullptr);
    const std::string match = Popup(POPUP::PVP_MATCH) + "/Panel";
    EXPECT_EQ(ZUPVPController::Find()->GetLastEnemyUid(), defender);
    EXPECT_EQ(H().text(match + "/Enemy/Uid"), defender);
    EXPECT_EQ(ZUPVPController::Find()->GetPvpMagics().size(), 2u);
    for (const char* control : {"BtnStart", "BtnChange", "BtnClose", "Enemy/Relic9", "My/Minion0", "LeagueSec"})
        ExpectOnScreen(match + "/" + control);
    Frames(5);
    Shot("pvp-match");

    Click(match + "/BtnStart");
    ZUGameController& gc = *ZUGameController::Instance();
    ASSERT_TRUE(FramesUntil([&] { return gc.GetTypeIngame() == TYPE_INGAME::PVP && gc.IsFighting(); }, 300));
    ASSERT_TRUE(FramesUntil([] { return !engine::find_path("IdleGameUI/MainScreen/BattleView/PvpLoading")->active_in_hierarchy(); }, 60));
    ASSERT_TRUE(H().active(INGAME));
    EXPECT_FALSE(H().active(MAIN));
    const std::string spells = std::string(INGAME) + "/EnemyMagics/MagicButtons/BtnMagic";
    EXPECT_TRUE(H().active(spells + "0"));
    EXPECT_TRUE(H().active(spells + "1"));
    EXPECT_FALSE(H().active(spells + "2"));
    EXPECT_TRUE(H().active(std::string(INGAME) + "/EnemyBar/Hp2"));
    EXPECT_FALSE(H().active(std::string(INGAME) + "/EnemyBar/Hp3"));
    for (const char* control : {"EnemyBar/BtnExit", "EnemyBar/Minion2", "EnemyMagics/MagicButtons/BtnMagic1"})
        ExpectOnScreen(std::string(INGAME) + "/" + control);
    Frames(30);
    Shot("pvp-battle");

    // Given up through the exit button and its question.
    Click(std::string(INGAME) + "/EnemyBar/BtnExit");
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON), nullptr);
    Shot("pvp-exit");
    Click(Popup(POPUP::COMMON) + "/Panel/BtnConfirm");
    ASSERT_TRUE(FramesUntil([&] { return !gc.IsFighting() || gc.GetTypeIngame() != TYPE_INGAME::PVP; }, 60));
    ASSERT_TRUE(Idle());
    Frames(30);
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DEFEATED_PVP), nullptr);
    EXPECT_EQ(H().text(Popup(POPUP::DEFEATED_PVP) + "/Panel/Title"), "Defeat");
    EXPECT_TRUE(H().active(MAIN));
    Shot("pvp-defeat");
}

} // namespace
