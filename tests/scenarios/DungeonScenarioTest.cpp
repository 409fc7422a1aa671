// A player's first dungeon through the real start-up: the free search opens
// a second dungeon, its first stage is entered from the tab by clicks and
// won by a deck the developer tools made strong, the material is paid, the
// stage battle comes back, and a restart keeps the progress and the spent
// ticket.
#include <gtest/gtest.h>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "collection/ZUDeckController.h"
#include "data/ZUDataManager.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "modes/ZUDungeonController.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

// Plays dungeon battles in the whole game and follows what they do to the ticket, the progress and
// the material. Enter brings a run to its main scene with a fixed seed; StrengthenDeck comes after
// it, since it works the developer panel and the deck found there. One test goes by clicks from
// the tab to a won battle, then starts the game again to see what was kept. The other enters
// through the controller and loses twice, by the time limit and by the exit button.
constexpr const char* TAB = "IdleGameUI/MainScreen/TabBar/TabDungeon";
constexpr const char* MENU = "IdleGameUI/MainScreen/Panels/Dungeon/Main";
constexpr const char* SUB = "IdleGameUI/MainScreen/Panels/Dungeon/Sub";
constexpr const char* PANEL = "IdleGameUI/MainScreen/BattleView/DungeonIngame";
constexpr const char* DEV = "IdleGameUI/MainScreen/BattleView/DeveloperPanel";

class DungeonScenario : public StartupFixture {
protected:
    static constexpr int FPS = 60;

    // A second call in a test is the restart: with newPlayer false the intro is not walked
    // through, and the player's state is what the run before saved. The ASSERTs need a void
    // function and, when they fail, leave only Enter.
    void Enter(bool newPlayer)
    {
        Launch();
        // Set after Launch, as the service belongs to the app it started, and before the main
        // scene with its battle is reached. StrengthenDeck needs developerTools for its panel.
        ZUBattleSettings& settings = H().app().service<ZUBattleSettings>();
        settings.seed = 11;
        settings.developerTools = true;
        if (newPlayer)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        // The dungeon tab opens with the stage-50 tutorial, which this run
        // skips.
        ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50, true);
        engine::find_first<TabStart>()->SetStateNormal();
    }
    ZUDungeonController& Dungeons() { return *ZUDungeonController::Find(); }
    std::string Popup(POPUP popup) { return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)); }
    int Tickets() { return ZULocalUser::Instance().GetToken(TOKEN::DUNGEON_TICKET).GetInt1000ForSecure(); }

    // The developer tools' medals, spent on the deck's reinforcement.
    void StrengthenDeck()
    {
        H().get<engine::Dropdown>(std::string(DEV) + "/Currency")->set_value(1); // MEDAL
        H().get<engine::InputField>(std::string(DEV) + "/Amount")->set_text("90000000");
        ASSERT_TRUE(H().click(std::string(DEV) + "/BtnAdd")) << H().last_error();
        ZUDeckController* deck = engine::find_first<ZUDeckController>();
        ASSERT_NE(deck, nullptr);
        // Counts the minions that were reinforced, not their levels: with four on the deck and one
        // refused, steps is 3. One is enough to go on.
        int steps = 0;
        for (const ZUMinionData& m : deck->GetAllItemList())
            if (m._isOnDeck)
                steps += deck->InforceMinionDeck(m._id, 300) ? 1 : 0;
        ASSERT_GT(steps, 0);
    }
};

TEST_F(DungeonScenario, SearchEnterWinAndKeepTheProgressAcrossARestart)
{
    Enter(true);
    ZUGameController& gc = *ZUGameController::Instance();
    StrengthenDeck();
    ASSERT_EQ(Tickets(), 1);

    ASSERT_TRUE(H().click(TAB)) << H().last_error();
    H().step();
    ASSERT_TRUE(H().active(MENU)) << H().dump_tree();
    EXPECT_TRUE(H().active(std::string(MENU) + "/Dungeon0"));
    EXPECT_FALSE(H().active(std::string(MENU) + "/Dungeon1"));
    ASSERT_TRUE(H().click(std::string(MENU) + "/BtnSearch"));
    H().step();
    ASSERT_TRUE(H().active(std::string(MENU) + "/Dungeon1")) << "the search opened dungeon 1";

    ASSERT_TRUE(H().click(std::string(MENU) + "/Dungeon1"));
    H().step();
    ASSERT_TRUE(H().active(SUB));
    ASSERT_TRUE(H().click(std::string(SUB) + "/DungeonBG1/Stage0"));
    H().step();
    ASSERT_TRUE(H().click(Popup(POPUP::DUNGEON_DETAIL) + "/Panel/BtnEnter")) << H().last_error();

    // Both conditions are needed: the stage battle fights too, so IsFighting alone could hold
    // before the switch to the dungeon. The wait is at most 3 * 60 = 180 frames.
    ASSERT_TRUE(H().run_until(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON && gc.IsFighting(); }, 3 * FPS));
    EXPECT_TRUE(H().active(PANEL));
    EXPECT_EQ(gc.GetDungeonIndex(), 1);
    ASSERT_NE(gc.GetEnemyHero(), nullptr);
    // The expected name comes from the game's own data: a boss index of 12 would be looked up as
    // "m12".
    const std::string boss = ZUDataManager::Instance().GetLocalizedString(
        "m" + std::to_string(ZUDataManager::Instance().GetDungeonParam(1, 0)->BossIndex()));
    EXPECT_EQ(H().text(std::string(PANEL) + "/BossCard/Name"), boss);

    const double material = ZULocalUser::Instance().GetToken(TOKEN::MATERIAL_1).GetDouble();
    int frames = 0;
    // The bound lies 5 s beyond the dungeon's own time limit, so a battle lost by time still ends
    // the wait and then fails on the VICTORY count, with its log printed. The predicate also
    // counts its calls, for the lower bound of 300 below.
    const bool ended = H().run_until(
        [&] {
            ++frames;
            return !gc.IsFighting();
        },
        (Defs::TIME_DUNGEON_ING + 5) * FPS);
    ASSERT_TRUE(ended) << gc.BattleLog().ToText();
    ASSERT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::VICTORY), 1u) << gc.BattleLog().ToText();
    // Fought for: the deck walked up to the boss and beat it.
    EXPECT_GT(frames, 5 * FPS);
    EXPECT_EQ(Tickets(), 0) << "the won battle took the ticket";
    EXPECT_EQ(Dungeons().GetDungeonProgress(1), 1);

    H().advance(1.3, FPS);
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::WIN_DUNGEON), nullptr);
    const double reward = ZUDungeonController::GetReward(1, 0).GetDouble();
    EXPECT_GT(reward, 0.0);
    EXPECT_DOUBLE_EQ(ZULocalUser::Instance().GetToken(TOKEN::MATERIAL_1).GetDouble(), material + reward);
    EXPECT_TRUE(H().active(SUB)) << "back on the dungeon's stages";
    EXPECT_FALSE(H().active(PANEL));
    ASSERT_TRUE(H().run_until(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::STAGE && gc.IsFighting(); }, 3 * FPS))
        << "the stage battle comes back";

    // The test itself saves nothing, so the game must have stored the win on its own. gc stays
    // from the run before and is not used from here on.
    Enter(false);
    EXPECT_EQ(Dungeons().GetDungeonProgress(1), 1);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_TRUE(Dungeons().IsOpenDungeon(ZUDungeonController::GetDungeonIndex(1)));
    EXPECT_TRUE(Dungeons().GetUpgradeController()->IsExist(ZUDungeonController::INDEX_TICKET_TIME))
        << "the refill goes on";
}

TEST_F(DungeonScenario, TheTimeLimitAndTheExitLoseWithoutSpendingATicket)
{
    Enter(true);
    ZUGameController& gc = *ZUGameController::Instance();
    // Goes past the tab's screens, straight to the controller. The deck is not strengthened, since
    // the test ends both battles itself instead of letting them be fought out.
    const auto startDungeon = [&] {
        ASSERT_TRUE(Dungeons().EnterDungeon(0, 0, 0));
        ASSERT_TRUE(H().run_until(
            [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON && gc.IsFighting(); },
            3 * FPS));
    };
    startDungeon();
    ZUUpgradeController& timers = *Dungeons().GetUpgradeController();
    // The end is a UTC timestamp, so the time left is its difference from now; the tolerance of 1
    // s takes up what has passed since the timer was set.
    EXPECT_NEAR(timers.GetEndTime(ZUDungeonController::INDEX_ING_TIME) - Formula::GetUnixTimeStampUTC(),
                Defs::TIME_DUNGEON_ING, 1.0);
    // Each battle has a log of its own.
    ASSERT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 0u);
    // Completes the timer without waiting for it. No frame is run before the checks, so the defeat
    // must be logged within this call.
    timers.ForceComplete(ZUDungeonController::INDEX_ING_TIME);
    EXPECT_FALSE(gc.IsFighting()) << "the limit loses the battle";
    EXPECT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 1u);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(Dungeons().GetDungeonProgress(0), 0);
    H().advance(1.3, FPS);
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DEFEATED), nullptr);
    PopupManager::Instance()->CloseLastPopup();
    ASSERT_TRUE(H().run_until(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::STAGE && gc.IsFighting(); }, 3 * FPS));

    // The exit button asks first; confirmed, the battle is lost at once.
    startDungeon();
    ASSERT_TRUE(H().click(std::string(PANEL) + "/BtnExit")) << H().last_error();
    ASSERT_TRUE(H().click(Popup(POPUP::COMMON) + "/Panel/BtnConfirm")) << H().last_error();
    EXPECT_FALSE(gc.IsFighting());
    // One and not two: this battle's log began empty, so the defeat by time is not in it.
    EXPECT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 1u);
    EXPECT_EQ(Tickets(), 1);
}

} // namespace
} // namespace scenarios
