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

#include "XvfbDisplay.h"
#include "backend/Backend.h"
#include "battle/ZUGameController.h"
#include "economy/tutorial/ZUTutorialController.h"
#include "engine/Objects.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/RectLayout.h"
#include "modes/ZUPVPController.h"
#include "scenarios/StartupFixture.h"
#include "server/ZUBackendConnection.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {

using engine::sdl::Presenter;

constexpr const char* MAIN = "IdleGameUI/MainScreen/Pvp/Main";
constexpr const char* INGAME = "IdleGameUI/MainScreen/BattleView/PvpIngame";

class PvpWindowTest : public scenarios::StartupFixture {
protected:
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
        window = std::make_unique<Presenter>();
        engine::sdl::WindowOptions options;
        options.width = 540;
        options.height = 960;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch(ZUBackendConnection::InProcess(server), data.path() / "attacker");
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        // PVP opens after stage 50; set before the first battle is built,
        // which binds the button and would start the new player's tutorial.
        ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START, true);
        ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50, true);
        ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_PVP, true);
        Frames(30);
        ASSERT_TRUE(ZUGameController::IsInited());
        ZUGameController::Instance()->LoadFloor();
        Frames(90);
        // The first tutorial step was already on its way: put away.
        if (engine::GameObject* tutorial = engine::find("Tutorial"))
            tutorial->set_active(false);
        if (ZUTutorialController* tutorials = engine::find_first<ZUTutorialController>())
            tutorials->OnClosed();
        Frames(2);
    }
    void TearDown() override
    {
        StartupFixture::TearDown();
        window.reset();
    }

    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            if (window->run(H().app(), {1, true, {}}) != 0)
                return false;
        }
        return done();
    }
    void Shot(const std::string& name)
    {
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", window->snapshot());
    }
    // A mouse click on the middle of a control, as the player would.
    void Click(const std::string& path)
    {
        engine::GameObject* obj = engine::find_path(path);
        ASSERT_NE(obj, nullptr) << path;
        ASSERT_TRUE(obj->active_in_hierarchy()) << path;
        const engine::Vec2 at = window->to_window(Centre(path));
        window->push_click(at.x, at.y);
        Frames(2);
    }
    static engine::Vec2 Centre(const std::string& path)
    {
        const engine::Rect r = engine::RectLayout::screen_rect(*engine::find_path(path));
        return {(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f};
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

    sdltest::XvfbDisplay display;
    std::unique_ptr<Presenter> window;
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
