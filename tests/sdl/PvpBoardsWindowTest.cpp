// The PVP panel's standings pages in a real window (a private Xvfb when there
// is no display), against the in-process backend: the pages of the PVP
// panel, turned by mouse clicks on the page toggles, and
// the earlier-leagues popup. Screenshots go to $ZU_TEST_SHOTS.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameWindowFixture.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "modes/ZUPVPController.h"
#include "server/ZULambdaAPI.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* PANEL = "IdleGameUI/MainScreen/Pvp/Main/Toggles";
constexpr const char* PAGES = "IdleGameUI/MainScreen/Pvp/Main/Pages";

class PvpBoardsWindowTest : public sdltest::GameWindowFixture {
protected:
    // No tutorial step may cover the pages.
    void BeforeIntro() override
    {
        for (int32_t i = 0; i < static_cast<int32_t>(TUTORIAL_INDEX::MAX); ++i)
            ZULocalUser::Instance().SetTutorialDone(static_cast<TUTORIAL_INDEX>(i), true);
    }
    void SetUp() override
    {
        GameWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Frames(30);
    }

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
    void Click(const std::string& path) { Click(engine::find_path(path)); }
    // By object: table rows share their names.
    void Click(engine::GameObject* obj)
    {
        ASSERT_NE(obj, nullptr);
        ASSERT_TRUE(obj->active_in_hierarchy()) << obj->path();
        const engine::Rect r = engine::RectLayout::screen_rect(*obj);
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        window->push_click(at.x, at.y);
        Frames(2);
    }
    std::string Toggle(int i) { return std::string(PANEL) + "/Toggle" + std::to_string(i); }
};

TEST_F(PvpBoardsWindowTest, ThePagesTurnByClicksAndFillFromTheBackend)
{
    ZUPVPController* pvp = ZUPVPController::Find();
    ASSERT_NE(pvp, nullptr);
    pvp->RequestPVPEnter();
    ASSERT_TRUE(FramesUntil([pvp] { return pvp->IsSetPvpInfo(); }, 300));

    Click(Toggle(1));
    ASSERT_TRUE(FramesUntil([pvp] { return pvp->IsLoadedRanking(); }, 300));
    Frames(4);
    EXPECT_TRUE(H().active(std::string(PAGES) + "/MyRanking"));
    EXPECT_FALSE(H().active(std::string(PAGES) + "/League"));
    // A new player has no ground: the guide stands in for the table.
    EXPECT_EQ(H().active(std::string(PAGES) + "/MyRanking/Guide"), pvp->GetPvpGround() == 0);
    Shot("pvp-my-ranking");

    Click(Toggle(2));
    ASSERT_TRUE(FramesUntil([pvp] { return pvp->IsLoadedRecord(); }, 300));
    Frames(4);
    EXPECT_TRUE(H().active(std::string(PAGES) + "/Record"));
    // A fresh league has no battles yet: two records as the server lists them.
    ZULambdaAPI::Instance()->ResponsePvpGetRecords(ZULambdaAPI::Json::parse(
        R"({"records":[{"resultid":"r1","is_attack":true,"is_victory":true,"difftime":400,"ename":"Rex","eground":5,"erating":1210},)"
        R"({"resultid":"r2","is_attack":false,"is_victory":false,"difftime":7200,"ename":"Mo","eground":11,"erating":1490}]})"));
    Frames(4);
    EXPECT_EQ(H().visible_rows(std::string(PAGES) + "/Record/TableView"), (std::vector<int>{0, 1}));
    Shot("pvp-records");

    Click(Toggle(3));
    ASSERT_TRUE(FramesUntil([pvp] { return pvp->IsLoadedTop100(); }, 300));
    Frames(4);
    EXPECT_TRUE(H().active(std::string(PAGES) + "/Top100"));
    // And a full top 100 with the player at place 3.
    std::string rows;
    for (int i = 0; i < 100; ++i)
        rows += (i ? "," : "") + std::string(R"({"uid":")") + (i == 2 ? ZULocalUser::Instance().GetUserId() : "p" + std::to_string(i)) +
                R"(","uname":"Player )" + std::to_string(i) + R"(","rating":)" + std::to_string(3000 - 7 * i) +
                R"(,"ground":18,"nation":"KR"})";
    ZULambdaAPI::Instance()->ResponsePvpGetTop100(
        ZULambdaAPI::Json::parse(R"({"top100":[)" + rows + R"(],"rewards":{"1":1000,"3":500,"10":300,"100":100}})"));
    Frames(4);
    EXPECT_FALSE(H().visible_rows(std::string(PAGES) + "/Top100/TableView").empty());
    Shot("pvp-top100");

    Click(Toggle(0));
    EXPECT_TRUE(H().active(std::string(PAGES) + "/League"));
    EXPECT_FALSE(H().active(std::string(PAGES) + "/Top100"));

    // The season's fourth league: three earlier ones to look back on.
    pvp->ResponsePVPEnter(pvp->GetPvpGround(), pvp->GetPvpRating(), "KR", pvp->GetTickets(), 0, 3600, 1, 2, 3);
    PopupManager::Instance()->Show(POPUP::OLD_LEAGUE_TOP100, 0, engine::Value(int64_t{0}));
    Frames(4);
    engine::GameObject* list = PopupManager::Instance()->FindShowedPopup(POPUP::OLD_LEAGUE_TOP100);
    ASSERT_NE(list, nullptr);
    const std::string table = list->path() + "/Panel/TableView";
    ASSERT_EQ(H().visible_rows(table), (std::vector<int>{0, 1, 2}));
    Shot("pvp-old-leagues");
    engine::GameObject* second = H().cell(table, 1);
    ASSERT_NE(second, nullptr);
    Click(second->find_child("BtnShow"));
    engine::GameObject* shown = PopupManager::Instance()->FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(H().text(shown->path() + "/Panel/Title"), engine::text::format(ScreenParts::Localized("uiLeagueResult"), 2));
    ASSERT_TRUE(FramesUntil([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }, 300));
    // The earlier league's rows as a server would send them, unsorted.
    ZULambdaAPI::Instance()->ResponsePvpGetOldTop100(ZULambdaAPI::Json::parse(
        R"({"old_top100":[{"uid":"a","uname":"Ann","rating":1800,"ground":14},{"uid":"b","uname":"Bo","rating":2400,"ground":17}]})"));
    Frames(4);
    EXPECT_EQ(H().visible_rows(shown->path() + "/Panel/TableView"), (std::vector<int>{0, 1}));
    Shot("pvp-old-league-top100");
}

} // namespace
