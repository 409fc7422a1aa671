// The tutorial and the rebirth in a real 405 x 720 window (a private Xvfb
// when there is no display), all by mouse clicks with the in-process
// backend: the first page of the first step and its gift, the stage-30 step
// and the first rebirth (after a developer skip), then the magic, relic and
// dungeon tabs with their steps, the rebirth popup from the battle view and
// the rebirth level popup from its badge.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameWindowFixture.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "data/ZUDataManager.h"
#include "economy/tutorial/ZUTutorialController.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "server/ZULambdaAPI.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* PANEL = "IdleGameUI/Tutorial";
constexpr const char* TEXT = "IdleGameUI/Tutorial/Novel/Text";
constexpr const char* CONTINUE = "IdleGameUI/Tutorial/Novel/BtnContinue";
constexpr const char* CONFIRM = "IdleGameUI/Tutorial/Novel/BtnConfirm";
constexpr const char* STRICT_CONFIRM = "IdleGameUI/Popups/Common Strict/Panel/BtnConfirm";
constexpr const char* TABS = "IdleGameUI/MainScreen/TabBar";
constexpr const char* REBIRTH_BUTTON = "IdleGameUI/MainScreen/BattleView/BtnRebirth";
constexpr const char* LEVEL_BADGE = "IdleGameUI/MainScreen/BattleView/RebirthLevel";
constexpr const char* REBIRTH_POPUP = "IdleGameUI/Popups/Rebirth/Panel";
constexpr const char* CURTAIN = "IdleGameUI/MainScreen/BattleView/Curtain";

class TutorialWindowTest : public sdltest::GameWindowFixture {
protected:
    TutorialWindowTest()
    {
        windowWidth = 405;
        windowHeight = 720;
    }
    void BeforeIntro() override { H().app().service<ZUBattleSettings>().seed = 11; }

    void Settle()
    {
        ASSERT_TRUE(FramesUntil([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }, 600));
        Frames(2);
    }
    ZUTutorialController& Tutorial() { return *engine::find_first<ZUTutorialController>(); }
    bool Shows(TUTORIAL_INDEX index)
    {
        const ZUTutorial* panel = Tutorial().Panel();
        return H().active(PANEL) && panel && panel->_tutorialIndex == index;
    }
    std::string Page(TUTORIAL_INDEX index, size_t page)
    {
        return ZUDataManager::Instance().GetLocalizedString(Tutorial().GetTutoData(index)->_texts.at(page));
    }
    // Waits for the step, shoots each page, reads on and confirms.
    void ReadThrough(TUTORIAL_INDEX index, const std::string& shot)
    {
        ASSERT_TRUE(FramesUntil([&] { return Shows(index); }, 900)) << static_cast<int>(index);
        Frames(2);
        const size_t pages = Tutorial().GetTutoData(index)->_texts.size();
        for (size_t page = 0; page < pages; ++page) {
            EXPECT_EQ(H().text(TEXT), Page(index, page)) << static_cast<int>(index) << " page " << page;
            Shot(shot + "-" + std::to_string(page));
            Click(page + 1 < pages ? CONTINUE : CONFIRM);
        }
        EXPECT_TRUE(ZULocalUser::Instance().GetTutorialDone(index)) << static_cast<int>(index);
    }
    // The step's 500-dia gift, confirmed by the server.
    void TakeGift(const std::string& shot)
    {
        ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT), nullptr);
        Shot(shot);
        const double dia = ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble();
        Click(STRICT_CONFIRM);
        Settle();
        EXPECT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::COMMON_STRICT), nullptr);
        EXPECT_DOUBLE_EQ(ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble(), dia + 500.0);
    }
    void OpenTab(const char* tab, TUTORIAL_INDEX step, const std::string& shot)
    {
        Click(std::string(TABS) + "/" + tab);
        EXPECT_TRUE(H().is_on(std::string(TABS) + "/" + tab)) << tab;
        ReadThrough(step, shot);
        TakeGift(shot + "-gift");
    }
};

TEST_F(TutorialWindowTest, FirstStepsRebirthTheOpenedTabsAndTheRebirthPopup)
{
    ZULocalUser& user = ZULocalUser::Instance();
    ZUGameController& gc = *ZUGameController::Instance();
    // The first step a second after the first battle build.
    ReadThrough(TUTORIAL_INDEX::FIRST_GAME_START, "tutorial-first");
    TakeGift("tutorial-first-gift");
    EXPECT_TRUE(engine::find_first<TabStart>()->IsLocked());

    // Developer skip to stage 57; the stage-30 step and the first rebirth.
    gc.Test_SkipStage(56);
    ASSERT_EQ(user.GetCurrentFloor(), 57);
    const double medals = user.GetToken(TOKEN::MEDAL).GetDouble();
    ReadThrough(TUTORIAL_INDEX::FIRST_STAGE50, "tutorial-stage30");
    Settle();
    EXPECT_EQ(user.GetToken(TOKEN::MEDAL).GetDouble(), medals + 1000.0);
    EXPECT_EQ(user.GetLevel_RebirthStage50(), 1);
    Frames(200); // the rebirth effect and the buff popup
    Shot("rebirth-buff");
    PopupManager::Instance()->ClosePopupIfAlive(POPUP::FX_REBIRTH_BUFF);
    ReadThrough(TUTORIAL_INDEX::REBIRTH_FIRST, "tutorial-rebirth-first");
    TakeGift("tutorial-rebirth-first-gift");

    // The tabs that waited for the stage-30 step open at the next build.
    ASSERT_TRUE(FramesUntil([] { return !engine::find_first<TabStart>()->IsLocked(); }, 1800));
    OpenTab("TabMagic", TUTORIAL_INDEX::FIRST_MAGIC, "tab-magic");
    OpenTab("TabRelic", TUTORIAL_INDEX::FIRST_RELIC, "tab-relic");
    OpenTab("TabDungeon", TUTORIAL_INDEX::FIRST_DUNGEON, "tab-dungeon");
    Shot("tab-dungeon-open");

    // Back on the battle: the badge's level popup, then the rebirth popup.
    Click(std::string(TABS) + "/TabQuest");
    EXPECT_EQ(H().text(std::string(LEVEL_BADGE) + "/Text"), "Lv.1");
    Click(LEVEL_BADGE);
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::LEV_REBIRTH), nullptr);
    Shot("rebirth-level-popup");
    PopupManager::Instance()->ClosePopupIfAlive(POPUP::LEV_REBIRTH);
    Frames(2);

    gc.Test_SkipStage(35 - user.GetCurrentFloor());
    Frames(2);
    ASSERT_EQ(user.GetCurrentFloor(), 35);
    // The stage change's curtain takes the touches while it shows.
    ASSERT_TRUE(FramesUntil([&] { return !H().active(CURTAIN); }, 600));
    Click(REBIRTH_BUTTON);
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::REBIRTH), nullptr);
    EXPECT_EQ(H().text(std::string(REBIRTH_POPUP) + "/Reward"), "100");
    Shot("rebirth-popup");
    const double before = user.GetToken(TOKEN::MEDAL).GetDouble();
    Click(std::string(REBIRTH_POPUP) + "/BtnRebirth");
    Settle();
    EXPECT_EQ(user.GetToken(TOKEN::MEDAL).GetDouble(), before + 100.0);
    EXPECT_EQ(PopupManager::Instance()->FindShowedPopup(POPUP::REBIRTH), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Shows(TUTORIAL_INDEX::REBIRTH); }, 900));
    Frames(2);
    Shot("tutorial-rebirth");
}

} // namespace
