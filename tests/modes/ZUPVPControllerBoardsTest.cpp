// The PVP panel's pages and tables as the controller serves them: each list
// fetched on the first visit of its page and kept, a visit refused by a busy
// client changing no page, the guide of a player without a ground, the
// top-100 rewards per place, and the earlier league drawn only by its open
// popup.
#include <gtest/gtest.h>

#include "PvpBoardsFixture.h"
#include "modes/screens/CellPvpTop100.h"
#include "modes/screens/PopupShowOldTop100.h"

namespace pvp_boards_test {
namespace {

// Adds builders for scripted replies. A reply has to be queued before the step that sends its
// request.
class ZUPVPControllerBoardsTest : public PvpBoardsFixture {
protected:
    // Only the won attacks vary; one lost attack, two won and three lost defences are fixed. Uid
    // and name are pasted in unescaped, so they must not contain quotes or backslashes.
    static std::string RankingRow(const std::string& uid, const std::string& name, int rating, int winAtk = 0)
    {
        return R"({"uid":")" + uid + R"(","uname":")" + name + R"(","rating":)" + std::to_string(rating) +
               R"(,"nation":"kr","win_atk":)" + std::to_string(winAtk) + R"(,"lose_atk":1,"win_def":2,"lose_def":3})";
    }
    // The rows come in the order 1200, 1450, 1300, so a table that shows 1450 first has sorted
    // them itself.
    void QueueRankings(int ground)
    {
        transport->QueueReply(R"({"result":1,"method":"pvp_get_ranking_list","ground":)" + std::to_string(ground) +
                              R"(,"ground_min_rating":1000,"ground_max_rating":1500,"reward_dia":30,"reward_honor":40,)"
                              R"("rankings":[)" +
                              RankingRow("a", "Ann", 1200, 5) + "," + RankingRow(kMyUid, "Me", 1450) + "," +
                              RankingRow("c", "Cid", 1300) + "]}");
    }
    // n rows, rating falling with the place; the player at place `mine`.
    void QueueTop100(int n, int mine, const std::string& rewards)
    {
        std::string rows;
        for (int i = 0; i < n; ++i) {
            // With mine at -1 no row belongs to the player. The others are "p0", "p1" and so on,
            // and mine = 1 turns the second row into "me".
            const std::string uid = i == mine ? std::string(kMyUid) : "p" + std::to_string(i);
            rows += (i ? "," : "") + std::string(R"({"uid":")") + uid + R"(","uname":"N)" + std::to_string(i) +
                    R"(","rating":)" + std::to_string(5000 - i) + R"(,"ground":18})";
        }
        // The rewards are a ready JSON object from last place to amount, such as {"3":500}. The
        // rows carry no nation, which the flag check relies on.
        transport->QueueReply(R"({"result":1,"method":"get_top_100","top100":[)" + rows + R"(],"rewards":)" + rewards + "}");
    }
};

TEST_F(ZUPVPControllerBoardsTest, RecordsAreFetchedOnceAndShownMostRecentFirst)
{
    EXPECT_EQ(Pages(), "L---");
    transport->QueueReply(
        R"({"result":1,"method":"pvp_get_result_list","records":[)"
        R"({"resultid":"r1","can_match":true,"is_attack":true,"is_victory":true,"difftime":900,"eid":"x","ename":"Old","eground":4,"erating":1100},)"
        R"({"resultid":"r2","can_match":false,"is_attack":false,"is_victory":false,"difftime":30,"eid":"y","ename":"New","eground":6,"erating":1200}]})");
    // The toggle shows the page and sends the request at once; the table is filled only when
    // Settle brings the reply.
    Select(2);
    EXPECT_EQ(Pages(), "--R-");
    EXPECT_EQ(Count("get_result_list"), 1u);
    Settle();
    // The reply lists the 900-second-old record first, so "New", 30 seconds old, gets row 0 only
    // through sorting.
    EXPECT_EQ(h->visible_rows(kRecordTable), (std::vector<int>{0, 1}));
    EXPECT_EQ(CellText(kRecordTable, 0, "Name"), "New");
    EXPECT_EQ(CellText(kRecordTable, 1, "Name"), "Old");

    // Back to the league page and to the records again: the kept list, no request.
    Select(0);
    EXPECT_EQ(Pages(), "L---");
    Select(2);
    EXPECT_EQ(Pages(), "--R-");
    EXPECT_EQ(Count("get_result_list"), 1u);
    EXPECT_EQ(CellText(kRecordTable, 0, "Name"), "New");
    // Only the refresher asks again.
    pvp().RefreshRecords();
    EXPECT_EQ(Count("get_result_list"), 2u);
}

// A page whose list can't be fetched must not open empty: the league page stays, nothing is sent
// and no list is marked as loaded.
TEST_F(ZUPVPControllerBoardsTest, AVisitRefusedByABusyClientChangesNoPage)
{
    Busy();
    // Taken after Busy, so the request that blocks the client is not held against the visits.
    const size_t sent = transport->Requests().size();
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        Select(page);
        EXPECT_EQ(Pages(), "L---");
    }
    EXPECT_EQ(transport->Requests().size(), sent);
    EXPECT_FALSE(pvp().IsLoadedRecord());
    EXPECT_FALSE(pvp().IsLoadedRanking());
    EXPECT_FALSE(pvp().IsLoadedTop100());
}

TEST_F(ZUPVPControllerBoardsTest, APlayerWithoutAGroundSeesTheGuideOnEveryVisit)
{
    // This reply carries three rows and rewards of 30 and 40. For ground 0 the table still stays
    // hidden and the header shows 0 for both.
    QueueRankings(0);
    Select(1);
    EXPECT_EQ(Pages(), "-M--");
    Settle();
    EXPECT_FALSE(h->active_self(kRankingTable));
    // The header shows the reply's values for ground 0.
    EXPECT_EQ(h->text(std::string(kHeader) + "/GroundTitle"), "Unranked");
    EXPECT_EQ(h->text(std::string(kHeader) + "/RewardDia"), "0");
    EXPECT_EQ(h->text(std::string(kHeader) + "/RewardHonor"), "0");
    EXPECT_TRUE(h->active("IdleGameUI/Pages/MyRanking/Guide"));

    // Later visits have no reply to react to, so the guide has to come from the kept values, and
    // the request count stays at one.
    for (int visit = 0; visit < 2; ++visit) {
        Select(0);
        Select(1);
        EXPECT_EQ(Pages(), "-M--");
        EXPECT_TRUE(h->active("IdleGameUI/Pages/MyRanking/Guide"));
        EXPECT_FALSE(h->active_self(kRankingTable));
    }
    EXPECT_EQ(Count("get_ranking_list"), 1u);
}

TEST_F(ZUPVPControllerBoardsTest, APlacedPlayerSeesTheRankingHighestRatingFirst)
{
    // The ground makes the difference to the guide test: with ground 4 set the table is shown.
    Enter(4);
    QueueRankings(4);
    Select(1);
    Settle();
    ASSERT_TRUE(h->active(kRankingTable));
    EXPECT_EQ(h->visible_rows(kRankingTable), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CellText(kRankingTable, 0, "Name"), "Me");
    EXPECT_EQ(CellText(kRankingTable, 0, "Ranking"), "1.");
    EXPECT_EQ(CellText(kRankingTable, 1, "Name"), "Cid");
    EXPECT_EQ(CellText(kRankingTable, 2, "Rating"), "1200");
    // The children's names mislead: WinNum holds attacks as won / lost, and LoseNum holds defences
    // in the same way. Ann's 5 won and 1 lost attacks make "5 / 1", with the lost number coloured.
    EXPECT_EQ(CellText(kRankingTable, 2, "WinNum"), "Attack: 5 / <color=\"#881100FF\">1</color>");
    EXPECT_EQ(CellText(kRankingTable, 2, "LoseNum"), "Defense: 2 / <color=\"#881100FF\">3</color>");
    EXPECT_TRUE(CellActive(kRankingTable, 0, "Mine"));
    EXPECT_FALSE(CellActive(kRankingTable, 1, "Mine"));
    EXPECT_EQ(CellSprite(kRankingTable, 1, "Nation"), "flags/kr");
    // Joined from the texts for ground4 and uiTier.
    EXPECT_EQ(h->text(std::string(kHeader) + "/GroundTitle"), "Silver(Tier 1)");
    EXPECT_EQ(h->text(std::string(kHeader) + "/RangeRating"), "1000~1500");
    EXPECT_EQ(h->text(std::string(kHeader) + "/RewardDia"), "30");
    EXPECT_EQ(h->text(std::string(kHeader) + "/RewardHonor"), "40");
    EXPECT_FALSE(h->active("IdleGameUI/Pages/MyRanking/Guide"));
    // Row 12 is past the three rows on purpose: in this table the height doesn't shrink after the
    // tenth row, as it does in the top 100.
    EXPECT_FLOAT_EQ(pvp().row_height(*h->get<engine::TableView>(kRankingTable), 12), Width() / 9.5f);

    // The header's refresh button asks again; the reply redraws.
    QueueRankings(4);
    ASSERT_TRUE(h->click(std::string(kHeader) + "/BtnRefresh"));
    EXPECT_EQ(Count("get_ranking_list"), 2u);
    Settle();
    EXPECT_EQ(CellText(kRankingTable, 0, "Name"), "Me");
}

TEST_F(ZUPVPControllerBoardsTest, TopHundredRowsCarryThePlaceRewardAndZeroPastTheHundredth)
{
    // Bracket 1 pays place 1, bracket 3 places 2 and 3, and bracket 100 places 4 to 100. The one
    // for 250 must neither pay places 101 and 102 nor replace the 100 paid at place 100.
    QueueTop100(102, 1, R"({"1":1000,"3":500,"100":100,"250":7})");
    Select(3);
    EXPECT_EQ(Pages(), "---T");
    Settle();
    engine::TableView& table = *h->get<engine::TableView>(kTop100Table);
    EXPECT_EQ(pvp().rows(table), 102);
    // The first ten rows are taller, and the step comes between index 9 and 10: on a width of 950
    // they are 100 high and the later ones about 79.
    EXPECT_FLOAT_EQ(pvp().row_height(table, 9), Width() / 9.5f);
    EXPECT_FLOAT_EQ(pvp().row_height(table, 10), Width() / 12.0f);
    struct Case {
        int row;
        const char* reward;
    };
    for (const Case c : {Case{0, "1000"}, Case{1, "500"}, Case{2, "500"}, Case{3, "100"}, Case{99, "100"},
                         Case{100, "0"}, Case{101, "0"}}) {
        SCOPED_TRACE(c.row);
        // Only rows in view have cells, so each row is scrolled to before it is read.
        table.scroll_to_row(c.row);
        // Dia and honor show the same bracket value.
        EXPECT_EQ(CellText(kTop100Table, c.row, "DiaReward"), c.reward);
        EXPECT_EQ(CellText(kTop100Table, c.row, "HonorReward"), c.reward);
        EXPECT_EQ(CellText(kTop100Table, c.row, "Ranking"), std::to_string(c.row + 1) + ".");
    }
    // Rows 0 and 1 lost their cells while the table was at the bottom.
    table.scroll_to_row(0);
    EXPECT_TRUE(CellActive(kTop100Table, 1, "Mine"));
    EXPECT_FALSE(CellActive(kTop100Table, 0, "Mine"));
    // Own flag missing in the reply: the "00" flag.
    EXPECT_EQ(CellSprite(kTop100Table, 0, "Nation"), "flags/00");
}

TEST_F(ZUPVPControllerBoardsTest, TopHundredWithoutRewardBracketsPaysNothing)
{
    // An empty reward object is a valid reply and leaves 0 at every place, with no amount kept
    // from elsewhere.
    QueueTop100(3, -1, "{}");
    Select(3);
    Settle();
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(CellText(kTop100Table, row, "DiaReward"), "0") << row;
}

TEST_F(ZUPVPControllerBoardsTest, TheFifthPressOnATopRowShowsTheUidAndAReusedRowCountsAgain)
{
    QueueTop100(2, -1, "{}");
    Select(3);
    Settle();
    // Four presses leave the name as it is; the fifth adds the uid, so "N0" becomes "N0 p0".
    for (int press = 1; press <= 4; ++press)
        ASSERT_TRUE(Tap(kTop100Table, 0, "BtnSecret"));
    EXPECT_EQ(CellText(kTop100Table, 0, "Name"), "N0");
    ASSERT_TRUE(Tap(kTop100Table, 0, "BtnSecret"));
    EXPECT_EQ(CellText(kTop100Table, 0, "Name"), "N0 p0");

    // The reload hands the two cells out again, whichever row each gets.
    pvp().ResponseTop100();
    // Both rows are checked, because the cell that was pressed may now serve either. Its count and
    // the added uid must not travel with it.
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(h->cell(kTop100Table, row)->get<CellPvpTop100>()->GetNumClick(), 0);
        EXPECT_EQ(CellText(kTop100Table, row, "Name"), "N" + std::to_string(row));
    }
    // Counting starts over: this press is the first of five again, so the name stays plain.
    ASSERT_TRUE(Tap(kTop100Table, 0, "BtnSecret"));
    EXPECT_EQ(h->cell(kTop100Table, 0)->get<CellPvpTop100>()->GetNumClick(), 1);
    EXPECT_EQ(CellText(kTop100Table, 0, "Name"), "N0");
}

TEST_F(ZUPVPControllerBoardsTest, AnEarlierLeagueArrivingWithItsPopupClosedIsKeptAndNotDrawn)
{
    // The reply is handed straight to the client, with no request and no popup open.
    api().ResponsePvpGetOldTop100(Json::parse(R"({"result":1,"method":"get_old_top_100","old_top100":[)"
                                              R"({"uid":"a","uname":"A","rating":10,"ground":3},)"
                                              R"({"uid":"b","uname":"B","rating":30,"ground":3}]})"));
    ASSERT_EQ(pvp().Boards().OldTop100().size(), 2u);
    // Reply order: the popup sorts when it is open.
    EXPECT_EQ(pvp().Boards().OldTop100()[0]._uid, "a");
    // An arriving reply doesn't open the popup by itself.
    EXPECT_EQ(pm().FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW), nullptr);
}

TEST_F(ZUPVPControllerBoardsTest, TheOpenEarlierLeaguePopupSortsAndDrawsItsReply)
{
    // Queued before Show, since opening the popup sends the request.
    transport->QueueReply(R"({"result":1,"method":"get_old_top_100","old_top100":[)"
                          R"({"uid":"a","uname":"A","rating":10,"ground":3,"nation":"jp"},)"
                          R"({"uid":"me","uname":"Me","rating":20,"ground":3},)"
                          R"({"uid":"b","uname":"B","rating":30,"ground":3}]})");
    // The value is the league's index from 0: index 2 is sent as league_num 2 but titled "League
    // 3".
    pm().Show(POPUP::OLD_LEAGUE_TOP100_SHOW, 0, engine::Value(int64_t{2}));
    engine::GameObject* popup = pm().FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(transport->Requests().empty());
    const Json sent = Json::parse(transport->Requests().back().json);
    EXPECT_EQ(sent.value("method", ""), "get_old_top_100");
    EXPECT_EQ(sent.value("league_num", -1), 2);
    EXPECT_EQ(h->text(popup->path() + "/Panel/Title"), "League 3 results");
    const std::string table = popup->path() + "/Panel/TableView";
    // The popup opens with an empty table, and rows appear only with the reply.
    EXPECT_TRUE(h->visible_rows(table).empty());
    Settle();
    // The ratings 10, 20, 30 of the reply are turned round, which puts B first and A, with the
    // "jp" flag, last.
    ASSERT_EQ(h->visible_rows(table), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CellText(table, 0, "Name"), "B");
    EXPECT_EQ(CellText(table, 1, "Name"), "Me");
    EXPECT_TRUE(CellActive(table, 1, "Mine"));
    EXPECT_EQ(CellSprite(table, 2, "Nation"), "flags/jp");
    EXPECT_EQ(CellText(table, 2, "Rating"), "10");

    // Opened again: emptied at once and asked for again.
    pm().CloseLastPopup();
    // No reply is queued this time, so the list stays empty and no row of the league shown before
    // can be seen.
    pm().Show(POPUP::OLD_LEAGUE_TOP100_SHOW, 0, engine::Value(int64_t{0}));
    EXPECT_TRUE(pvp().Boards().OldTop100().empty());
    EXPECT_TRUE(h->visible_rows(table).empty());
    EXPECT_EQ(Count("get_old_top_100"), 2u);
}

// Unlike a page visit, the popup does open while the client is busy; it sends nothing and shows no
// rows.
TEST_F(ZUPVPControllerBoardsTest, TheEarlierLeaguePopupOpenedWhileBusyStaysEmpty)
{
    Busy();
    pm().Show(POPUP::OLD_LEAGUE_TOP100_SHOW, 0, engine::Value(int64_t{1}));
    engine::GameObject* popup = pm().FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Count("get_old_top_100"), 0u);
    EXPECT_TRUE(h->visible_rows(popup->path() + "/Panel/TableView").empty());
}

TEST_F(ZUPVPControllerBoardsTest, ThreeEarlierLeaguesOpenLeaguesZeroToTwo)
{
    Enter(4); // league number 3
    // League number 3 means that leagues 0, 1 and 2 are over, hence the three rows, titled 1 to 3.
    pm().Show(POPUP::OLD_LEAGUE_TOP100, 0, engine::Value(int64_t{0}));
    engine::GameObject* popup = pm().FindShowedPopup(POPUP::OLD_LEAGUE_TOP100);
    ASSERT_NE(popup, nullptr);
    const std::string table = popup->path() + "/Panel/TableView";
    ASSERT_EQ(h->visible_rows(table), (std::vector<int>{0, 1, 2}));
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(CellText(table, row, "Title"), "League " + std::to_string(row + 1) + " results");
        // Every tap sends its own request, so each round needs its own reply; an empty list is
        // enough here.
        transport->QueueReply(R"({"result":1,"method":"get_old_top_100","old_top100":[]})");
        ASSERT_TRUE(Tap(table, row, "BtnShow"));
        engine::GameObject* shown = pm().FindShowedPopup(POPUP::OLD_LEAGUE_TOP100_SHOW);
        ASSERT_NE(shown, nullptr);
        // The row index goes through unchanged as the league index, both into the popup and into
        // the request.
        EXPECT_EQ(shown->get<PopupShowOldTop100>()->GetLeague(), row);
        EXPECT_EQ(Json::parse(transport->Requests().back().json).value("league_num", -1), row);
        Settle();
        // Closes the results so that the next tap meets the list of leagues again.
        pm().CloseLastPopup();
    }
}

// A negative result puts the first argument first. Records rise by age (10 before 99) and ratings
// fall (1500 before 900), so the two comparers run in opposite directions; equal ratings give 0.
TEST_F(ZUPVPControllerBoardsTest, ComparersPutRecentRecordsAndHighRatingsFirst)
{
    PvpRecord recent, old;
    recent._diffTime = 10;
    old._diffTime = 99;
    EXPECT_LT(ZUPVPController::CompareTime(recent, old), 0);
    EXPECT_GT(ZUPVPController::CompareTime(old, recent), 0);
    PvpRanking high, low;
    high._rating = 1500;
    low._rating = 900;
    EXPECT_LT(ZUPVPController::CompareRating(high, low), 0);
    EXPECT_EQ(ZUPVPController::CompareRating(low, low), 0);
}

} // namespace
} // namespace pvp_boards_test
