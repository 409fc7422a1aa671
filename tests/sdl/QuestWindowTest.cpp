// The quest tab and the daily quests in a real window (a private Xvfb when
// there is no display), driven by clicks where things are drawn: the quest
// tab opened from the tab bar, a quest opened and upgraded with the gold
// shown in the header falling, and the daily quest popup opened from the
// battle view's button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "XvfbDisplay.h"
#include "data/ZUDataManager.h"
#include "economy/ZUDailyQuestController.h"
#include "economy/ZUQuestController.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "scenarios/StartupFixture.h"
#include "shell/PopupManager.h"

namespace {

constexpr const char* kQuestTable = "IdleGameUI/MainScreen/Panels/Quest/TableView";
constexpr const char* kGold = "IdleGameUI/MainScreen/Header/TokenBarMain/Token0/Num";

// Runs the whole game behind a real window of 405 x 720, so a test can only act through clicks at
// drawn positions and check what the drawer put out.
class QuestWindowTest : public scenarios::StartupFixture {
protected:
    void SetUp() override
    {
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
        window = std::make_unique<engine::sdl::Presenter>();
        engine::sdl::WindowOptions options;
        options.width = 405;
        options.height = 720;
        ASSERT_TRUE(window->open(options)) << window->error();
        // The layout must match the window as it really opened, so its reported size is taken over
        // before Launch starts the game.
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch();
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        Frames(2);
    }
    void TearDown() override
    {
        // The game is torn down while its window still exists; the window goes after it.
        StartupFixture::TearDown();
        window.reset();
    }

    // An ASSERT in a helper leaves only that helper, so a failed run is recorded but the test body
    // goes on.
    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    // A click in the middle of where `obj` is drawn, then a few frames.
    void ClickOn(const engine::GameObject* obj)
    {
        // RowChild hands over null for a row or child that is not there; this records the failure
        // before the pointer is used.
        ASSERT_TRUE(obj);
        const engine::Rect r = engine::RectLayout::screen_rect(*obj);
        // Layout rectangles are in engine coordinates while clicks are in window coordinates, so
        // the middle has to be converted first.
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        window->push_click(at.x, at.y);
        Frames(3);
    }
    // Looked up afresh for each click, so no cell pointer is kept across frames.
    engine::GameObject* RowChild(int row, const std::string& child)
    {
        engine::GameObject* cell = H().cell(kQuestTable, row);
        return cell ? cell->find_child(child) : nullptr;
    }
    // Matches any part of a written text, so "Lv.4" would also be found in "Lv.40".
    bool Drawn(const std::string& text)
    {
        const auto& written = window->drawer()->written();
        return std::any_of(written.begin(), written.end(),
                           [&text](const auto& w) { return w.text.find(text) != std::string::npos; });
    }
    void Shot(const char* name)
    {
        // The picture is taken and checked even when no folder is set; only the writing depends on
        // the variable.
        const engine::sdl::Snapshot s = window->snapshot();
        ASSERT_GT(s.width, 0);
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", s);
    }
    double Gold() { return ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble(); }

    // Declared before the window, so it is destroyed after it.
    sdltest::XvfbDisplay display;
    std::unique_ptr<engine::sdl::Presenter> window;
};

TEST_F(QuestWindowTest, AQuestIsOpenedAndUpgradedByClicksAndTheDailyQuestsOpenFromTheBattleView)
{
    // Away to the shop tab and back to the quests by clicks.
    ClickOn(H().find("IdleGameUI/MainScreen/TabBar/TabShop"));
    // Without this check a dead quest tab button would go unnoticed, as the table could simply
    // have been open from the start.
    ASSERT_FALSE(H().active(kQuestTable));
    ClickOn(H().find("IdleGameUI/MainScreen/TabBar/TabQuest"));
    ASSERT_TRUE(H().active(kQuestTable));
    ASSERT_GE(H().visible_rows(kQuestTable).size(), 2u);
    EXPECT_TRUE(Drawn(ZUDataManager::Instance().GetLocalizedString("q0")));

    // A known amount that pays for the opening and all three upgrades below.
    ZULocalUser::Instance().AssignToken(TOKEN::GOLD, ZUDouble(5000), true);
    Frames(2);
    const std::string goldBefore = H().text(kGold);
    EXPECT_EQ(goldBefore, ZUDouble(5000).GetStringNum());
    Shot("quest-tab");

    ZUQuestController& quests = *engine::find_first<ZUQuestController>();
    ClickOn(RowChild(0, "BtnOpen"));
    ASSERT_TRUE(quests.GetQuestData(0)->isOpened) << "the open button was clicked";
    const double afterOpen = Gold();
    EXPECT_LT(afterOpen, 5000.0);
    // The header shows whole gold: the fraction is cut off before formatting, so 4990.5 would read
    // as 4990.
    EXPECT_EQ(H().text(kGold), ZUDouble(static_cast<int>(afterOpen)).GetStringNum());

    for (int i = 0; i < 3; ++i)
        ClickOn(RowChild(0, "BtnUpgrade"));
    EXPECT_EQ(quests.GetQuestData(0)->level, 3);
    EXPECT_LT(Gold(), afterOpen);
    EXPECT_EQ(H().text(kGold), ZUDouble(static_cast<int>(Gold())).GetStringNum()) << "the header follows the gold";
    // The stored level counts from zero and the row shows one more: level 3 reads "Lv.4".
    EXPECT_TRUE(Drawn("Lv.4"));
    EXPECT_TRUE(H().active(std::string(kQuestTable)) && RowChild(0, "BtnUpgrade1")->active_in_hierarchy())
        << "three quick upgrades bring out the slide";
    Shot("quest-upgraded");

    ClickOn(RowChild(0, "BtnInfo"));
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::QUEST_DETAIL), nullptr);
    Shot("quest-detail");
    // Closed before the next click, so the popup cannot lie over the daily quest button.
    PopupManager::Instance()->CloseLastPopup();
    Frames(2);

    ClickOn(H().find("IdleGameUI/MainScreen/BattleView/BtnDailyQuest"));
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DAILY_QUEST), nullptr);
    EXPECT_EQ(engine::find_first<ZUDailyQuestController>()->GetNumDailyQuest(), 3);
    EXPECT_TRUE(Drawn(ZUDataManager::Instance().GetLocalizedString("lblGetReward")));
    Shot("daily-quests");
}

} // namespace
