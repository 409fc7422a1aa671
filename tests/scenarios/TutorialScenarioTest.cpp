// The tutorial and the rebirth in the running game with the in-process
// backend: a new player reads the first steps and takes the first gift,
// skips to stage 57, closes the stage-30 step, is reborn with the medals the
// server grants, finds the dungeon, relic and magic tabs open, and after a
// restart still has the medals and the rebirth level. Then the battle view's
// rebirth corner: the button and the level badge, and the how-to-use panel.
#include <gtest/gtest.h>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "data/ZUDataManager.h"
#include "economy/ZUQuestController.h"
#include "economy/tutorial/ZUInputName.h"
#include "economy/tutorial/ZUTutorialController.h"
#include "modes/ZUDungeonController.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

constexpr const char* kPanel = "IdleGameUI/Tutorial";
constexpr const char* kContinue = "IdleGameUI/Tutorial/Novel/BtnContinue";
constexpr const char* kConfirm = "IdleGameUI/Tutorial/Novel/BtnConfirm";
constexpr const char* kStrictConfirm = "IdleGameUI/Popups/Common Strict/Panel/BtnConfirm";
constexpr const char* kTabs = "IdleGameUI/MainScreen/TabBar";

class TutorialScenario : public StartupFixture {
protected:
    void Enter(bool firstRun)
    {
        Launch();
        H().app().service<ZUBattleSettings>().seed = 11;
        if (firstRun)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        Settle();
    }
    void Settle()
    {
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        H().step();
    }
    ZUTutorialController& Tutorial() { return *engine::find_first<ZUTutorialController>(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    bool PanelShows(TUTORIAL_INDEX index)
    {
        const ZUTutorial* panel = Tutorial().Panel();
        return H().active(kPanel) && panel && panel->_tutorialIndex == index;
    }
    // Reads every page with continue, then confirms.
    void ReadThrough(TUTORIAL_INDEX index)
    {
        ASSERT_TRUE(H().run_until([&] { return PanelShows(index); }, 600)) << static_cast<int>(index);
        const size_t pages = Tutorial().GetTutoData(index)->_texts.size();
        for (size_t page = 1; page < pages; ++page) {
            ASSERT_TRUE(H().click(kContinue)) << H().last_error();
            H().step();
        }
        ASSERT_TRUE(H().click(kConfirm)) << H().last_error();
        H().step();
    }
};

TEST_F(TutorialScenario, FirstStepsRebirthAndRestart)
{
    Enter(true);
    // Step 0 a second after the first battle build, with its gift.
    ReadThrough(TUTORIAL_INDEX::FIRST_GAME_START);
    EXPECT_TRUE(User().GetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START));
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT), nullptr);
    const double diaBefore = User().GetToken(TOKEN::DIAMOND).GetDouble();
    ASSERT_TRUE(H().click(kStrictConfirm)) << H().last_error() << H().dump_tree();
    Settle();
    EXPECT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT), nullptr);
    EXPECT_DOUBLE_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), diaBefore + 500.0);
    EXPECT_TRUE(engine::find_first<TabStart>()->IsLocked());

    // The developer skip to stage 57; the next battle build asks for step 3.
    const double medalsBefore = User().GetToken(TOKEN::MEDAL).GetDouble();
    // A quest opened and gold in hand, for the rebirth to take back.
    ZUQuestController& quests = *engine::find_first<ZUQuestController>();
    User().AddToken(TOKEN::GOLD, ZUDouble(1.0e9));
    quests.ClickOpenQuest(0);
    ASSERT_TRUE(quests.GetQuestData(0)->isOpened);
    ZUGameController::Instance()->Test_SkipStage(56);
    ASSERT_EQ(User().GetCurrentFloor(), 57);
    ReadThrough(TUTORIAL_INDEX::FIRST_STAGE50);
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medalsBefore + 1000.0);
    EXPECT_EQ(User().GetArchievement_totalRebirth(), 1);
    EXPECT_EQ(User().GetLevel_RebirthStage50(), 1);
    EXPECT_FALSE(quests.GetQuestData(0)->isOpened);
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), 10.0);
    // After the rebirth effect, the first-rebirth step.
    ReadThrough(TUTORIAL_INDEX::REBIRTH_FIRST);
    ASSERT_TRUE(H().click(kStrictConfirm)) << H().last_error();
    Settle();

    // The stage-50 step is done: the three tabs open at the next build.
    ASSERT_TRUE(H().run_until([] { return !engine::find_first<TabStart>()->IsLocked(); }, 1200))
        << User().GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50) << " stage " << User().GetCurrentFloor();
    for (const char* tab : {"TabDungeon", "TabRelic", "TabMagic"}) {
        ASSERT_TRUE(H().set_toggle(std::string(kTabs) + "/" + tab, true)) << tab << H().last_error();
        H().step();
        EXPECT_TRUE(H().is_on(std::string(kTabs) + "/" + tab)) << tab;
    }
    ASSERT_TRUE(User().SaveMB());

    Enter(false);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medalsBefore + 1000.0);
    EXPECT_EQ(User().GetLevel_RebirthStage50(), 1);
    EXPECT_TRUE(User().GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50));
    EXPECT_FALSE(engine::find_first<TabStart>()->IsLocked());
}

} // namespace
} // namespace scenarios

namespace scenarios {
namespace {

constexpr const char* kRebirthButton = "IdleGameUI/MainScreen/BattleView/BtnRebirth";
constexpr const char* kRebirthPopup = "IdleGameUI/Popups/Rebirth/Panel";

class RebirthPopupScenario : public TutorialScenario {};

TEST_F(RebirthPopupScenario, TheBattleButtonOpensThePopupAndTheServerPaysItsMedals)
{
    Enter(true);
    // A player past the first steps, at stage 35.
    for (TUTORIAL_INDEX done : {TUTORIAL_INDEX::FIRST_GAME_START, TUTORIAL_INDEX::FIRST_STAGE50,
                                TUTORIAL_INDEX::REBIRTH_FIRST})
        User().SetTutorialDone(done, true);
    ZUGameController::Instance()->Test_SkipStage(34);
    H().step();
    ASSERT_TRUE(H().click(kRebirthButton)) << H().last_error();
    H().step();
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::REBIRTH), nullptr);
    EXPECT_EQ(H().text(std::string(kRebirthPopup) + "/Reward"), "100");
    // The double rebirth without 500 dia: a notice, nothing sent.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(0.0), true);
    ASSERT_TRUE(H().click(std::string(kRebirthPopup) + "/BtnRebirthTwice")) << H().last_error();
    H().step();
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON), nullptr);
    EXPECT_FALSE(ZULambdaAPI::Instance()->IsWaitingResponse());
    PopupManager::Instance()->ClosePopupIfAlive(POPUP::COMMON);

    const double medals = User().GetToken(TOKEN::MEDAL).GetDouble();
    const int rebirths = User().GetArchievement_totalRebirth();
    ASSERT_TRUE(H().click(std::string(kRebirthPopup) + "/BtnRebirth")) << H().last_error();
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medals + 100.0);
    EXPECT_EQ(User().GetArchievement_totalRebirth(), rebirths + 1);
    EXPECT_EQ(User().GetLastMaxStage(), 35);
    EXPECT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::REBIRTH), nullptr);
    // Step 5 is done, so the rebirth summary follows.
    ASSERT_TRUE(H().run_until([&] { return PanelShows(TUTORIAL_INDEX::REBIRTH); }, 600));
    EXPECT_EQ(H().text("IdleGameUI/Tutorial/Novel/Text"),
              "Rebirth complete! Total rebirths: " + std::to_string(rebirths + 1) + ". You received 100 medals.");
}


constexpr const char* kBadge = "IdleGameUI/MainScreen/BattleView/RebirthLevel";
constexpr const char* kLevelPopup = "IdleGameUI/Popups/RebirthLevel Detail/Panel";

class RebirthCornerScenario : public TutorialScenario {};

TEST_F(RebirthCornerScenario, TheLevelBadgeFollowsTheLevelAndOpensItsPopup)
{
    Enter(true);
    User().SetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START, true);
    EXPECT_EQ(H().text(std::string(kBadge) + "/Text"), "Lv.0");
    // The rebirth broadcasts its new level; the badge reads it from the user.
    User().SetLevel_RebirthStage50(2);
    ZUValueChangeDetector::Instance()->Detect_Value_Int(ValueChangeKeys::LEV_REBIRTH, 99);
    H().step();
    EXPECT_EQ(H().text(std::string(kBadge) + "/Text"), "Lv.2");

    ASSERT_TRUE(H().click(kBadge)) << H().last_error();
    H().step();
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::LEV_REBIRTH), nullptr);
    EXPECT_EQ(H().text(std::string(kLevelPopup) + "/Lev"), "Lv.2");
    EXPECT_EQ(H().text(std::string(kLevelPopup) + "/QuestGold"), "+ 100%");
    EXPECT_EQ(H().text(std::string(kLevelPopup) + "/QuestTime"), "- 9.1%");
    EXPECT_EQ(H().text(std::string(kLevelPopup) + "/QuestCost"), "- 10.8%");
}

TEST_F(RebirthCornerScenario, TheRebirthButtonAndBadgeShowInStageBattlesOnly)
{
    Enter(true);
    ZUGameController& gc = *ZUGameController::Instance();
    EXPECT_TRUE(H().active(kRebirthButton));
    EXPECT_TRUE(H().active(kBadge));
    ASSERT_TRUE(ZUDungeonController::Find()->EnterDungeon(0, 0, 0));
    ASSERT_TRUE(H().run_until(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON && gc.IsFighting(); }, 600));
    H().step();
    // The dungeon's own controls take that corner.
    EXPECT_FALSE(H().active(kRebirthButton));
    EXPECT_FALSE(H().active(kBadge));
    ZUDungeonController::Find()->GetUpgradeController()->ForceComplete(ZUDungeonController::INDEX_ING_TIME);
    H().advance(1.3, 60);
    PopupManager::Instance()->CloseLastPopup();
    ASSERT_TRUE(H().run_until(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::STAGE && gc.IsFighting(); }, 600));
    H().step();
    EXPECT_TRUE(H().active(kRebirthButton));
    EXPECT_TRUE(H().active(kBadge));
}

TEST_F(RebirthCornerScenario, TheHowToUsePanelClosesTheStepOnThePanel)
{
    Enter(true);
    ASSERT_TRUE(H().run_until([&] { return PanelShows(TUTORIAL_INDEX::FIRST_GAME_START); }, 600));
    H().find("IdleGameUI/Tutorial/HowToUse")->set_active(true);
    H().step();
    ASSERT_TRUE(H().click("IdleGameUI/Tutorial/HowToUse/BtnClose")) << H().last_error();
    H().step();
    EXPECT_FALSE(H().active("IdleGameUI/Tutorial/HowToUse"));
    EXPECT_FALSE(H().active(kPanel));
    EXPECT_TRUE(User().GetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START));
    EXPECT_FALSE(Tutorial().IsShow());
    // The step's ending follows as with confirm: the gift popup.
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT), nullptr);
}

TEST_F(RebirthCornerScenario, ANameInputStepOpensTheNameInputPanelAndStaysOpen)
{
    Enter(true);
    ASSERT_TRUE(H().run_until([&] { return PanelShows(TUTORIAL_INDEX::FIRST_GAME_START); }, 600));
    // No step of the table has this type; the panel still handles it.
    ZUTutorial& panel = *Tutorial().Panel();
    panel._tutoData->_type = TUTORIAL_TYPE::INPUT_TEXT;
    panel.RefreshHowToUse();
    H().step();
    const engine::GameObject* input = H().find("IdleGameUI/Tutorial/InputName");
    ASSERT_NE(input, nullptr);
    EXPECT_NE(input->get<ZUInputName>(), nullptr);
    EXPECT_TRUE(H().active(kPanel));
    EXPECT_FALSE(User().GetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START));
}


class FirstRebirthScenario : public TutorialScenario {};

TEST_F(FirstRebirthScenario, ARequestInFlightDoesNotSwallowTheFirstRebirth)
{
    Enter(true);
    ReadThrough(TUTORIAL_INDEX::FIRST_GAME_START);
    ASSERT_TRUE(H().click(kStrictConfirm)) << H().last_error();
    Settle();
    ZUGameController::Instance()->Test_SkipStage(40);
    ASSERT_TRUE(H().run_until([&] { return PanelShows(TUTORIAL_INDEX::FIRST_STAGE50); }, 600));
    const double medals = User().GetToken(TOKEN::MEDAL).GetDouble();
    const size_t pages = Tutorial().GetTutoData(TUTORIAL_INDEX::FIRST_STAGE50)->_texts.size();
    for (size_t page = 1; page < pages; ++page)
        ASSERT_TRUE(H().click(kContinue)) << H().last_error();
    // Another request is on its way when the step is confirmed.
    ASSERT_TRUE(ZULambdaAPI::Instance()->CallPreSave());
    ASSERT_TRUE(ZULambdaAPI::Instance()->IsWaitingResponse());
    ASSERT_TRUE(H().click(kConfirm)) << H().last_error();
    ASSERT_TRUE(H().run_until([&] { return User().GetArchievement_totalRebirth() == 1; }, 600)) << H().dump_tree();
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medals + 1000.0);
    EXPECT_EQ(User().GetLastMaxStage(), 41);
}

TEST_F(RebirthPopupScenario, TheQuestBuffLevelRisesAtARebirthAndStopsAtTheLastQuest)
{
    Enter(true);
    const ZUDataManager& data = ZUDataManager::Instance();
    const int last = data.GetQuestsNum() - 1;
    User().SetCurrentFloor(data.GetQuestInfo(last).BuffOenCondition() + 1);
    User().SetLevel_QuestBuff(last - 1);
    ZUGameController::Instance()->Rebirth();
    EXPECT_EQ(User().GetLevel_QuestBuff(), last);
    // There is no quest past the last for the next rebirth to read.
    User().SetCurrentFloor(data.GetQuestInfo(last).BuffOenCondition() + 1);
    ZUGameController::Instance()->Rebirth();
    EXPECT_EQ(User().GetLevel_QuestBuff(), last);
    EXPECT_EQ(User().GetArchievement_totalRebirth(), 2);
}

} // namespace
} // namespace scenarios
