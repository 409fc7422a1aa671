// The PVP controller against the cloud-function client on a scripted
// transport, in a headless scene without a battle controller: the league
// values, tickets, the battle's end report and the opponent's deck.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "modes/PvpEnemyDeck.h"
#include "modes/ZUPVPController.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace {

using Json = engine::json::Json;
constexpr const char* kController = "ZUGameController/ZUPVPController";

// Each test starts from a fresh scene, but the user object and the clock offset are reached
// through statics, so TearDown has to put back what a test may leave in them.
class PvpControllerTest : public ::testing::Test {
protected:
    static constexpr int FPS = 20;

    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        pvp().Init();
        // The headless scene has no battle controller, so every save the
        // controller asks for is refused and counted here.
        user().SetSaveFailedHandler([this] { ++saves; });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        user().SetSaveFailedHandler(nullptr);
        h.reset();
        // The offset is static and would otherwise carry over into the next test.
        ZULocalUser::SetDiffUTC(0);
    }
    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& game = engine::create_object("ZUGameController");
        SceneKit::AddController<ZUPVPController>(game, "ZUPVPController");
        engine::GameObject& ui = SceneKit::UiRoot();
        PopupManager::Create(ui);
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    ZUPVPController& pvp() { return *h->get<ZUPVPController>(kController); }
    // Found on the same object as the PVP controller; it holds the ticket timer and the battle's
    // timers, told apart by the INDEX_ constants.
    ZUUpgradeController& timers() { return *h->get<ZUUpgradeController>(kController); }
    ZULambdaAPI& api() { return *ZULambdaAPI::Instance(); }
    // Advances game time at 20 frames a second, so Run(1.5) plays 30 frames without waiting for
    // them.
    void Run(double seconds) { h->advance(seconds, FPS); }
    // An index past the requests sent throws from at(), which fails the test instead of reading
    // garbage.
    Json Request(size_t i) { return Json::parse(transport->Requests().at(i).json); }
    size_t Count(const std::string& method)
    {
        size_t n = 0;
        for (const auto& r : transport->Requests())
            n += Json::parse(r.json).value("method", "") == method ? 1 : 0;
        return n;
    }
    // Ground 7 and rating 1234 are fixed, and the first test reads them back. A remainTime of 0
    // stands for a reply without a refill time.
    void Enter(int tickets, int remainTime, int leagueNum)
    {
        pvp().ResponsePVPEnter(7, 1234, "KR", tickets, remainTime, 3600, 2, 3, leagueNum);
    }
    // Keeps the client busy: a request the script never answers.
    void Busy() { ASSERT_TRUE(api().CallPvpGetRanking()); }
    // A common popup with message `desc` is shown.
    bool ShowsMessage(PopupCommon::DESC desc)
    {
        // True only when the common popup is open, active and carries exactly the notice built for
        // desc; a popup with another message counts as not shown.
        engine::GameObject* obj = PopupManager::Instance()->FindShowedPopup(POPUP::COMMON);
        if (!obj || !obj->active_in_hierarchy())
            return false;
        const PanelParam* param = obj->get<PanelParam>();
        return param && param->GetParamObj() == ZULambdaNotice::Message(desc);
    }

    int saves = 0;
    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

// What counts is whether the league number differs, not whether it grew: 4 to 5 and 4 to 0 both
// clear the one-time product 12, while 4 to 4 keeps it. Product 3 keeps its count of 2 in all
// three cases.
TEST_F(PvpControllerTest, EnterReplyResetsTheOneTimeShopOnlyForAnotherLeague)
{
    struct Case {
        int stored, replied;
        bool reset;
    };
    for (const Case c : {Case{4, 4, false}, Case{4, 5, true}, Case{4, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " -> " << c.replied);
        user().SetLocalLeagueNum(c.stored);
        user().SetNumBuyShopItem(12, 1);
        user().SetNumBuyShopItem(3, 2);
        // Zeroed after the preparing calls, so that only saves asked for by the enter reply are
        // counted.
        saves = 0;
        Enter(2, 0, c.replied);
        EXPECT_EQ(user().GetLocalLeagueNum(), c.replied);
        EXPECT_EQ(user().GetNumBuyShopItem(12), c.reset ? 0 : 1);
        EXPECT_EQ(user().GetNumBuyShopItem(3), 2); // not a one-time product
        // The clearing of the shop has to be saved, once; an unchanged league asks for no save.
        EXPECT_EQ(saves, c.reset ? 1 : 0);
        EXPECT_EQ(pvp().GetLeagueNum(), c.replied);
    }
    EXPECT_TRUE(pvp().IsSetPvpInfo());
    EXPECT_EQ(pvp().GetPvpGround(), 7);
    EXPECT_EQ(pvp().GetPvpRating(), 1234);
}

// Walks the ticket count to its cap of five. Below the cap each refill starts the next wait, and
// at the cap no timer may remain.
TEST_F(PvpControllerTest, TicketTimerRefillsUpToTheCap)
{
    // Three tickets: the fourth comes and the timer runs again for 1800 s.
    Enter(3, 1, 1);
    // The one-second wait runs out and about half a second of the next one passes, so some 1799.5
    // s remain, inside the tolerance of 2.
    Run(1.5);
    EXPECT_EQ(pvp().GetTickets(), 4);
    EXPECT_NEAR(pvp().GetTicketRemainTime(), 1800, 2);
    // An enter reply without a refill time leaves the running timer alone.
    Enter(4, 0, 1);
    EXPECT_NEAR(pvp().GetTicketRemainTime(), 1800, 2);
    // Four tickets: the fifth comes and the timer stops.
    Enter(4, 1, 1);
    Run(1.5);
    // With no timer left the remaining time reads as 0, not as the last value.
    EXPECT_EQ(pvp().GetTickets(), 5);
    EXPECT_FALSE(timers().IsExist(ZUPVPController::INDEX_REMAIN_TIME));
    EXPECT_EQ(pvp().GetTicketRemainTime(), 0);
    // A full set replaces the count and stops the timer.
    Enter(1, 900, 1);
    // The argument is the new count, not an addition: one ticket becomes five, not six.
    pvp().ResponsePvpMakeFullTicket(5);
    EXPECT_EQ(pvp().GetTickets(), 5);
    EXPECT_FALSE(timers().IsExist(ZUPVPController::INDEX_REMAIN_TIME));
}

// Tries both sides of the price: 149 dia sends nothing, and exactly 150 is enough for one request.
TEST_F(PvpControllerTest, FullTicketSetNeedsTheDia)
{
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(149), false);
    pvp().MakePvpTicketFull();
    EXPECT_EQ(Count("make_full_ticket"), 0u);
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(150), false);
    pvp().MakePvpTicketFull();
    EXPECT_EQ(Count("make_full_ticket"), 1u);
}

TEST_F(PvpControllerTest, VictoryReplyGrantsHonorAndOneDiaRequest)
{
    user().AssignToken(TOKEN::HONOR, ZUDouble(5), false);
    // Sets the same mark that RequestPVPEnd(true) leaves, to show that the reply clears it.
    user().SaveTemporarilyPvpVictory();
    pvp().ResponsePVPEnd(true, 9, 1300, 24);
    // The victory pays 15 honor on top of the 5 held.
    EXPECT_EQ(user().GetToken(TOKEN::HONOR).GetInt1000ForSecure(), 20);
    EXPECT_EQ(pvp().GetPvpGround(), 9);
    EXPECT_EQ(pvp().GetPvpRating(), 1300);
    EXPECT_FALSE(user().GetTemporarilyPvpVictory());
    // Honor is added on the spot, but the dia is asked for through the client, so it shows up here
    // as a request and not in the token count.
    ASSERT_EQ(Count("add_dia"), 1u);
    const Json req = Request(0);
    EXPECT_EQ(req.value("method", ""), "add_dia");
    // The amount of 10 may be written as a JSON string or as a number; either form is accepted.
    EXPECT_EQ(req.dump().find("\"10\"") != std::string::npos || req.dump().find(":10") != std::string::npos, true)
        << req.dump();

    // A defeat grants nothing.
    pvp().ResponsePVPEnd(false, 9, 1280, 0);
    // Honor stays at 20 and the dia request from the victory stays the only one, though ground and
    // rating come with this reply too.
    EXPECT_EQ(user().GetToken(TOKEN::HONOR).GetInt1000ForSecure(), 20);
    EXPECT_EQ(Count("add_dia"), 1u);
}

// Result 203 means that no opponent was found. Such a reply raises the match count without leaving
// a match behind, and the next request passes the count on as "num".
TEST_F(PvpControllerTest, NoOpponentRepliesAreCountedInTheNextMatch)
{
    api().ResponsePvpMatch(Json::parse(R"({"result":203})"));
    api().ResponsePvpMatch(Json::parse(R"({"result":203})"));
    EXPECT_EQ(pvp().GetNumMatch(), 2);
    EXPECT_FALSE(pvp().IsAlreadyMatched());
    pvp().RequestPVPMatch(false);
    // The two replies went straight into the client, so the match request is the first one in the
    // transport's list.
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Request(0).value("num", -1), 2) << Request(0).dump();
}

TEST_F(PvpControllerTest, DroppedOrRefusedStartSaysSo)
{
    // Dropped: another request is awaited.
    Busy();
    // The client takes no second request while one is awaited. The start must not stay pending, as
    // no reply would ever end it, so the player is told at once.
    pvp().RequestPVPStart();
    EXPECT_FALSE(pvp().IsStarting());
    EXPECT_EQ(Count("pvp_start"), 0u);
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::AWS_UNKNOWN_ERROR));
    PopupManager::Instance()->ClosePopupIfAlive(POPUP::COMMON);
}

// Here the request does go out, and the start is pending until the reply with result 201 ends it.
TEST_F(PvpControllerTest, StartRefusedForWantOfTicketEndsTheStart)
{
    pvp().RequestPVPStart();
    ASSERT_TRUE(pvp().IsStarting());
    // The seconds come as a JSON string in this reply, so the client must read that form as well.
    api().ResponsePvpStart(Json::parse(R"({"result":201,"remainTime":"100"})"));
    EXPECT_FALSE(pvp().IsStarting());
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::AWS_UNKNOWN_ERROR));
}

// An end report that can't be sent must not get lost. The victory mark is set at once, and the
// report follows when the awaited request has timed out.
TEST_F(PvpControllerTest, DroppedEndIsSentOnceTheClientIsFree)
{
    // The end report names the opponent, so a match has to be held first.
    pvp().ResponsePVPMatch("enemy-1", "Foe", 3, 1100, 20, -15, "[0:10]", "[]", "[]", 100, 1, 0, 0, 0, 0, 0, 0, 0,
                           0, 2, "US");
    Busy();
    pvp().RequestPVPEnd(true);
    EXPECT_TRUE(user().GetTemporarilyPvpVictory());
    EXPECT_EQ(Count("pvp_end"), 0u);
    // The awaited request times out; the end goes with a later attempt.
    for (int i = 0; i < 120 && Count("pvp_end") == 0; ++i)
        Run(1.0);
    ASSERT_EQ(Count("pvp_end"), 1u);
    for (const auto& r : transport->Requests()) {
        const Json j = Json::parse(r.json);
        // The list also holds the request that kept the client busy; only the end report has to
        // name the opponent, even after the delay.
        if (j.value("method", "") == "pvp_end")
            EXPECT_NE(j.dump().find("enemy-1"), std::string::npos) << j.dump();
    }
}

TEST_F(PvpControllerTest, BattleTimersStopWhenTheBattleEnds)
{
    pvp().ResponsePVPMatch("enemy-1", "Foe", 3, 1100, 20, -15, "[0:10]", "[]", "[1:0,2:0]", 100, 1, 0, 0, 0, 0, 0,
                           0, 0, 0, 2, "US");
    // Four tickets with 1800 s to go start the ticket timer beside the battle's own timers.
    pvp().ResponsePVPStart(4, 1800, 100, 1, 1);
    EXPECT_NEAR(timers().GetRemainTime(ZUPVPController::INDEX_ING_TIME), 150.0, 1.0);
    const double spell = timers().GetRemainTime(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN);
    // The opponent's first spell is due after one to eight seconds; the bounds leave a tenth of a
    // second on both sides.
    EXPECT_GE(spell, 0.9);
    EXPECT_LE(spell, 8.1);
    pvp().RequestPVPEnd(false);
    EXPECT_FALSE(timers().IsExist(ZUPVPController::INDEX_ING_TIME));
    EXPECT_FALSE(timers().IsExist(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN));
    // The ticket timer is not the battle's.
    EXPECT_TRUE(timers().IsExist(ZUPVPController::INDEX_REMAIN_TIME));
}

// A broken entry is dropped alone and reading goes on with the next one, so one bad pair doesn't
// cost the opponent the rest of the deck.
TEST_F(PvpControllerTest, OpponentDeckKeepsOnlyEntriesInsideTheTables)
{
    // Kinds 0 to 9, levels 0 to 20 and at most three entries. Kind 9 and level 20 are therefore
    // kept, while kind 10 and level 21 are dropped.
    const PvpEnemyDeck::Limits limits{10, 20, 3};
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> kept;
    };
    const Case cases[] = {
        {"[1:5,2:20]", {{1, 5}, {2, 20}}},
        {"[-1:5,2:3]", {{2, 3}}},         // negative kind
        {"[10:5,9:0]", {{9, 0}}},         // past the table
        {"[1:21,1:-1,4:4]", {{4, 4}}},    // level outside 0..cap
        {"[0:1,1:1,2:1,3:1]", {{0, 1}, {1, 1}, {2, 1}}}, // past the deck's size
        {"[]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<int, int>> got;
        for (const PvpEnemyData& e : PvpEnemyDeck::Read(c.text, limits))
            got.emplace_back(e._index, e._level);
        EXPECT_EQ(got, c.kept);
    }
}

TEST_F(PvpControllerTest, MatchReplyHoldsTheValidOpponentAndItsAverage)
{
    pvp().ResponsePVPMatch("enemy-1", "Foe", 3, 1100, 20, -15, "[0:10,1:11,2:12,-4:99]", "[0:2]", "[1:0,99:0]",
                           100, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, "US");
    EXPECT_TRUE(pvp().IsAlreadyMatched());
    EXPECT_EQ(pvp().GetPvpMinions().size(), 3u);
    // The entry of kind -4 is dropped before averaging: (10 + 11 + 12) / 3 = 11. With its level of
    // 99 the result would be 33.
    EXPECT_EQ(pvp().GetCurrentEnemyAverageReinforce(), 11);
    // Kind 99 lies past the magic table, which leaves only kind 1.
    EXPECT_EQ(pvp().GetPvpMagics().size(), 1u);
    EXPECT_EQ(pvp().GetLastEnemyUid(), "enemy-1");
    pvp().ResponsePVPMatch("enemy-2", "Foe", 3, 1100, 20, -15, "[0:10,1:11]", "[]", "[]", 100, 1, 0, 0, 0, 0, 0, 0,
                           0, 0, 2, "US");
    // (10 + 11) / 2 = 10.5 is cut to a whole 10. The first opponent's minions no longer count, as
    // a new match replaces the held one.
    EXPECT_EQ(pvp().GetCurrentEnemyAverageReinforce(), 10);
    // Found opponents raise the count as well as replies without one.
    EXPECT_EQ(pvp().GetNumMatch(), 2);
}

} // namespace

namespace {

// Sets only the two fields the sorting test needs: the rating to sort by and the uid to recognise
// the row.
PvpRanking Row(const char* uid, int rating)
{
    PvpRanking r;
    r._uid = uid;
    r._rating = rating;
    return r;
}

// Works on the lists alone, with no scene or harness.
TEST(PvpBoardsTest, ListsAreSortedAndRewardBracketsStayInsideTheTop100)
{
    PvpBoards boards;
    for (const auto& [id, time] : {std::pair{"a", 300}, std::pair{"b", 5}, std::pair{"c", 90}}) {
        PvpRecord r;
        r._recordId = id;
        r._diffTime = time;
        boards.AddRecord(r);
    }
    // Added with ages 300, 5 and 90, the records read 5, 90, 300 once the list is flagged as
    // loaded, so the most recent comes first.
    boards.FlagLoadedRecord();
    ASSERT_TRUE(boards.IsLoadedRecord());
    EXPECT_EQ(boards.Records()[0]._recordId, "b");
    EXPECT_EQ(boards.Records()[2]._recordId, "a");

    boards.AddTop100(Row("low", 900));
    boards.AddTop100(Row("high", 1500));
    boards.FlagLoadedTop100();
    EXPECT_EQ(boards.Top100()[0]._uid, "high");

    boards.ClearTop100Reward();
    // Brackets in any order; the one past place 100 and a negative one are
    // kept inside the list.
    boards.AddTop100Reward(250, 10);
    boards.AddTop100Reward(3, 500);
    boards.AddTop100Reward(10, 100);
    boards.AddTop100Reward(-4, 999);
    // The index is the place minus one, and a bracket is named by its last place. Bracket 3 covers
    // indices 0 to 2, bracket 10 covers 3 to 9, and bracket 250, cut to 100, covers 10 to 99.
    // Outside the hundred the reward is 0.
    EXPECT_EQ(boards.Top100Reward(0), 500);
    EXPECT_EQ(boards.Top100Reward(2), 500);
    EXPECT_EQ(boards.Top100Reward(3), 100);
    EXPECT_EQ(boards.Top100Reward(9), 100);
    EXPECT_EQ(boards.Top100Reward(10), 10);
    EXPECT_EQ(boards.Top100Reward(99), 10);
    EXPECT_EQ(boards.Top100Reward(100), 0);
    EXPECT_EQ(boards.Top100Reward(-1), 0);
}

} // namespace
