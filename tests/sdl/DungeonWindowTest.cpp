// A dungeon in a real window (a private Xvfb when there is no display): the
// dungeon tab opened, a dungeon searched and entered by mouse clicks, the
// battle screen with the boss card and the enemy counts, and the win popup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "GameWindowFixture.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "collection/ZUDeckController.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "modes/ZUDungeonController.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"

namespace {

constexpr const char* MENU = "IdleGameUI/MainScreen/Panels/Dungeon/Main";
constexpr const char* SUB = "IdleGameUI/MainScreen/Panels/Dungeon/Sub";
constexpr const char* PANEL = "IdleGameUI/MainScreen/BattleView/DungeonIngame";

class DungeonWindowTest : public sdltest::GameWindowFixture {
protected:
    void BeforeIntro() override { H().app().service<ZUBattleSettings>().seed = 11; }
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Frames(30);
        ASSERT_TRUE(ZUGameController::IsInited());
        // The dungeon tab opens with the stage-50 tutorial, which this run skips.
        ZULocalUser::Instance().SetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50, true);
        engine::find_first<TabStart>()->SetStateNormal();
        // A deck strong enough for the first stage.
        ZULocalUser::Instance().AddToken(TOKEN::MEDAL, ZUDouble(90000000));
        ZUDeckController* deck = engine::find_first<ZUDeckController>();
        ASSERT_NE(deck, nullptr);
        for (const ZUMinionData& m : deck->GetAllItemList())
            if (m._isOnDeck)
                deck->InforceMinionDeck(m._id, 300);
    }

    static std::string Popup(POPUP popup) { return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)); }
};

TEST_F(DungeonWindowTest, TheTabABattleAgainstTheBossAndTheWin)
{
    ZUGameController& gc = *ZUGameController::Instance();
    Click("IdleGameUI/MainScreen/TabBar/TabDungeon");
    ASSERT_TRUE(H().active(MENU));
    Frames(30); // the timers' next broadcast fills the remaining times
    EXPECT_EQ(H().text(std::string(MENU) + "/Tickets/Num"), "1 / 1");
    Shot("dungeon-menu");
    Click(std::string(MENU) + "/BtnSearch");
    ASSERT_TRUE(H().active(std::string(MENU) + "/Dungeon1"));
    Frames(30);
    Shot("dungeon-menu-searched");

    Click(std::string(MENU) + "/Dungeon1");
    ASSERT_TRUE(H().active(SUB));
    Shot("dungeon-stages");
    Click(std::string(SUB) + "/DungeonBG1/Stage0");
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DUNGEON_DETAIL), nullptr);
    Shot("dungeon-detail");
    Click(Popup(POPUP::DUNGEON_DETAIL) + "/Panel/BtnEnter");

    ASSERT_TRUE(FramesUntil(
        [&] { return gc.GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON && gc.IsFighting(); }, 200));
    Frames(60);
    ASSERT_TRUE(H().active(PANEL));
    Shot("dungeon-battle");
    const ZUDataManager& data = ZUDataManager::Instance();
    EXPECT_EQ(H().text(std::string(PANEL) + "/BossCard/Name"),
              data.GetLocalizedString("m" + std::to_string(data.GetDungeonParam(1, 0)->BossIndex())));
    // Stage 0 of dungeon 1: one enemy kind with its count, counting down.
    const int kind = ZUDataManager::Instance().GetDungeonParam(1, 0)->ElMinion0().MinionIndex();
    const int total = ZUDataManager::Instance().GetDungeonParam(1, 0)->ElMinion0().MinionNum();
    const ZUDungeonController& dungeons = *ZUDungeonController::Find();
    EXPECT_LE(dungeons.GetEnemyNumber(kind), total);
    EXPECT_EQ(H().text(std::string(PANEL) + "/Enemy0/Num"), std::to_string(dungeons.GetEnemyNumber(kind)));
    EXPECT_EQ(H().text(std::string(PANEL) + "/Enemy1/Num"), "");

    ASSERT_TRUE(FramesUntil([&] { return !gc.IsFighting(); }, (Defs::TIME_DUNGEON_ING + 5) * 60));
    ASSERT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::VICTORY), 1u) << gc.BattleLog().ToText();
    Frames(90);
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::WIN_DUNGEON), nullptr);
    Shot("dungeon-win");
    EXPECT_EQ(H().text(Popup(POPUP::WIN_DUNGEON) + "/Panel/Reward"),
              ZUDungeonController::GetReward(1, 0).GetStringNum());
    Click(Popup(POPUP::WIN_DUNGEON) + "/Panel/BtnClose");
    EXPECT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::WIN_DUNGEON), nullptr);
}

} // namespace
