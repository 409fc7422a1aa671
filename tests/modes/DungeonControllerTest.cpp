// Searches, progress, rewards and what a battle's end changes.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "modes/DungeonSearch.h"
#include "state/SAVELOAD_100.h"

namespace dungeon_test {
namespace {

class DungeonControllerTest : public DungeonFixture {
protected:
    // Tests use dungeon numbers 0 to 4, while the timers use indexes such as 102 for dungeon 2;
    // this converts between them.
    bool Open(int num) { return dungeons().IsOpenDungeon(ZUDungeonController::GetDungeonIndex(num)); }
    // Relies on the material tokens following MATERIAL_0 in dungeon order, so dungeon 2 pays
    // MATERIAL_0 + 2.
    ZUDouble Material(int num) { return user().GetToken(static_cast<TOKEN>(static_cast<int>(TOKEN::MATERIAL_0) + num)); }
};

TEST(DungeonSearchOrder, TheClosedDungeonsInTurnAfterTheLastOpened)
{
    struct Case {
        std::array<bool, 5> open;
        int last;
        int expect;
    };
    // The search begins one past the last number, wraps after 4 and returns the first closed
    // dungeon, or -1 if none is closed. With 2 and 4 closed and last 1 it gives 2; with only 0
    // closed and last 4 it wraps to 0. Out-of-range numbers act like the nearest end: -7 gives the
    // result of 0, and 99 that of 4.
    const Case cases[] = {
        {{true, true, false, true, false}, 1, 2},
        {{true, true, true, true, false}, 2, 4},
        {{false, true, true, true, true}, 4, 0},
        {{false, false, false, false, false}, 0, 1},
        {{true, true, true, true, true}, 3, -1},
        // A damaged last number stays within the cycle.
        {{false, false, false, false, false}, -7, 1},
        {{false, false, false, false, false}, 99, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DungeonSearch::PickDungeonToOpen(c.open, c.last), c.expect) << "last " << c.last;
}

TEST_F(DungeonControllerTest, SearchesOpenTheClosedDungeonsInTurnThenReportAllOpen)
{
    Stored s;
    // Leaves 2 and 4 closed, so two searches are enough to open everything.
    for (int n : {0, 1, 3})
        s.openUntil[n] = Now() + 1000.0;
    Start(s);
    user().SetLastOpenDungeonNum(1);
    dungeons().SearchDungeon();
    EXPECT_TRUE(Open(2));
    EXPECT_TRUE(menu().IsOpenDungeon(2)) << "the slot follows the timer's start";
    // A dungeon stays open for 86400 seconds, one day, and the search cooldown lasts 28800
    // seconds, eight hours.
    EXPECT_NEAR(dungeons().GetDungeonEndTime(102) - Now(), 86400.0, 1.0);
    EXPECT_NEAR(dungeons().GetSearchEndTime() - Now(), 28800.0, 1.0);
    EXPECT_FALSE(menu().IsOnSearch()) << "the next search is paid";

    // Called directly, a search does not check the cooldown. It continues after 2, passes the open
    // 3 and takes 4.
    dungeons().SearchDungeon();
    EXPECT_TRUE(Open(4));
    EXPECT_EQ(user().GetLastOpenDungeonNum(), 4);

    // Time has to pass here, or a restarted cooldown would end at the same moment and go
    // unnoticed.
    Run(5.0);
    const double cooldownEnd = dungeons().GetSearchEndTime();
    dungeons().SearchDungeon();
    EXPECT_EQ(Shown(POPUP::COMMON).second, 44);
    EXPECT_DOUBLE_EQ(dungeons().GetSearchEndTime(), cooldownEnd) << "the cooldown is not restarted";

    // A dungeon's day ends: it closes, and its slot with it.
    Run(1000.0);
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(menu().IsOpenDungeon(0));
}

TEST_F(DungeonControllerTest, ThePaidSearchWaitsForTheServer)
{
    Stored s = OpenZero();
    // A running cooldown makes the button offer the paid search instead of the free one.
    s.searchEnd = Now() + 5000.0;
    Start(s);
    ASSERT_FALSE(menu().IsOnSearch());
    ASSERT_TRUE(h->click(std::string(kMenu) + "/BtnSearch")) << h->last_error();
    // The first number is the price, the same 200 that the request carries as use_dia.
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND), std::make_pair(int64_t{200}, int64_t{4}));
    ASSERT_TRUE(h->click(PopupPath(POPUP::COMMON_DIAMOND) + "/Panel/BtnConfirm"));
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Request(0)["method"], "search_dungeon_dia");
    EXPECT_EQ(Request(0)["use_dia"], 200);
    // Confirming just sends the request; the dungeon opens when the server agrees.
    EXPECT_FALSE(Open(1));

    Reply(R"({"method":"search_dungeon_dia","result":777,"server_dia":100})");
    EXPECT_FALSE(Open(1)) << "refused";
    Reply(R"({"method":"search_dungeon_dia","result":1,"server_dia":800,"search_dungeon_dia":true})");
    EXPECT_TRUE(Open(1));
    // The old cooldown had about 5000 seconds left, so 28800 shows that it was set anew.
    EXPECT_NEAR(dungeons().GetSearchEndTime() - Now(), 28800.0, 1.0) << "a paid search restarts the cooldown";
    // A first value of -1 means the popup is not showing.
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND).first, -1);
}

TEST_F(DungeonControllerTest, TheFreeSearchOpensADungeonAndHidesTheArrow)
{
    // Dungeon 0 is open and no cooldown runs, so the search is free and dungeon 1 is next in turn.
    Start(OpenZero());
    ASSERT_TRUE(menu().IsOnSearch());
    EXPECT_TRUE(h->active(std::string(kMenu) + "/FxArrowSearch"));
    ASSERT_TRUE(h->click(std::string(kMenu) + "/BtnSearch"));
    EXPECT_TRUE(Open(1));
    EXPECT_FALSE(h->active(std::string(kMenu) + "/FxArrowSearch"));
    // The free search is settled locally, without asking the server.
    EXPECT_TRUE(transport->Requests().empty());
}

// The record of dungeon 0 before and after one battle's end.
struct EndCase {
    const char* what;
    int difficulty, progress;        // frontier before
    int playedDifficulty, playedSub; // the stage played
    bool won;
    int expectDifficulty, expectProgress;
    // After a replay this stays at the difficulty played, which may be below the frontier's.
    int shownDifficulty; // the sub-menu's difficulty after the result
};

TEST_F(DungeonControllerTest, ProgressMovesOnlyAtTheFrontier)
{
    // Progress counts stages 0 to 9 within a difficulty. Winning stage 9 of difficulty 2 moves the
    // frontier to stage 0 of difficulty 3, while winning stage 9 of difficulty 5 leaves it in
    // place because nothing follows.
    const EndCase cases[] = {
        {"frontier stage", 0, 4, 0, 4, true, 0, 5, 0},
        {"last stage of a difficulty", 2, 9, 2, 9, true, 3, 0, 3},
        {"a replay at a lower difficulty", 2, 5, 1, 3, true, 2, 5, 1},
        {"a replay within the difficulty", 2, 5, 2, 1, true, 2, 5, 2},
        {"the very last stage", 5, 9, 5, 9, true, 5, 9, 5},
        {"a lost frontier", 1, 4, 1, 4, false, 1, 4, 1},
    };
    for (const EndCase& c : cases) {
        // The framework has already set up the fixture for the first case. Later cases rebuild it
        // so that progress, tickets and popups do not carry over.
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        Start(OpenZero(c.difficulty, c.progress));
        const int tickets = Tickets();
        // The stage comes before the difficulty in this call, the reverse of their order in
        // EndCase.
        dungeons().DoneDungeon(0, c.playedSub, c.playedDifficulty, c.won);
        const ZUDungeonData& d = *dungeons().GetDungeonData(0);
        EXPECT_EQ(d._difficulty, c.expectDifficulty) << c.what;
        EXPECT_EQ(d._progress, c.expectProgress) << c.what;
        // The ticket is taken at once, before the delayed result, and only for a win.
        EXPECT_EQ(Tickets(), tickets - (c.won ? 1 : 0)) << c.what;
        // The result appears 1.2 seconds after the end, so 1.3 is just past it.
        Run(1.3);
        EXPECT_TRUE(h->active(kSub)) << c.what;
        EXPECT_EQ(sub().GetCurrDifficulty(), c.shownDifficulty) << c.what;
        EXPECT_NE(Shown(c.won ? POPUP::WIN_DUNGEON : POPUP::DEFEATED).first, -1) << c.what;
    }
}

TEST_F(DungeonControllerTest, AWinPaysTheRowsMaterialWithTheShopBonusAfterTheDelay)
{
    // Must be bought before the win, since it raises the payout: each purchase adds 10 %.
    user().SetNumBuyShopItem(ZUDungeonController::SHOP_BUFF_DUNGEON_MATERIAL, 3);
    Start(OpenZero());
    const double before = Material(2).GetDouble();
    dungeons().DoneDungeon(2, 0, 0, true);
    Run(1.0);
    EXPECT_DOUBLE_EQ(Material(2).GetDouble(), before) << "paid 1.2 s after the end";
    EXPECT_EQ(Shown(POPUP::WIN_DUNGEON).first, -1);
    Run(0.3);
    // Every row pays 3a = 3000; 3 purchases add 30 %.
    EXPECT_DOUBLE_EQ(Material(2).GetDouble(), before + 3900.0);
    ASSERT_EQ(Shown(POPUP::WIN_DUNGEON).first, static_cast<int64_t>(TOKEN::MATERIAL_0) + 2);
    const engine::Value& arg = pm().FindShowedPopup(POPUP::WIN_DUNGEON)->get<PanelParam>()->GetParamObj();
    ASSERT_NE(arg["reward"].get_opaque<ZUDouble>(), nullptr);
    // The popup gets the base reward and the bonus as separate amounts, 3000 and 900, though the
    // player is paid their sum.
    EXPECT_DOUBLE_EQ(arg["reward"].get_opaque<ZUDouble>()->GetDouble(), 3000.0);
    EXPECT_DOUBLE_EQ(arg["bonus"].get_opaque<ZUDouble>()->GetDouble(), 900.0);
    EXPECT_EQ(h->text(PopupPath(POPUP::WIN_DUNGEON) + "/Panel/Reward"),
              ZUDouble(3000).GetStringNum() + " <color=#68ff40>+ " + ZUDouble(900).GetStringNum() + "</color>");
}

TEST_F(DungeonControllerTest, AWinWithoutTheShopBonusShowsTheRewardAlone)
{
    Start(OpenZero());
    const double before = Material(0).GetDouble();
    dungeons().DoneDungeon(0, 0, 0, true);
    Run(1.3);
    // Without a bonus the text has no coloured "+" part, not even for a zero.
    EXPECT_EQ(h->text(PopupPath(POPUP::WIN_DUNGEON) + "/Panel/Reward"), ZUDouble(3000).GetStringNum());
    // A replay pays again, and changes no progress.
    dungeons().DoneDungeon(0, 0, 0, true);
    Run(1.3);
    EXPECT_DOUBLE_EQ(Material(0).GetDouble(), before + 6000.0);
    // The first win moved the frontier from stage 0 to 1; the second was then a replay of stage 0.
    EXPECT_EQ(dungeons().GetDungeonProgress(0), 1);
}

TEST_F(DungeonControllerTest, TheWinPopupKeepsItsTextForAnArgumentThatIsNoReward)
{
    Start(OpenZero());
    dungeons().DoneDungeon(0, 0, 0, true);
    Run(1.3);
    const std::string reward = PopupPath(POPUP::WIN_DUNGEON) + "/Panel/Reward";
    const std::string shown = h->text(reward);
    // Without this check the comparisons below would also pass on a label that was never filled.
    ASSERT_FALSE(shown.empty());
    // A plain number has no reward to read, so the popup must leave the earlier text alone.
    pm().Show(POPUP::WIN_DUNGEON, 9, engine::Value(int32_t{5}));
    EXPECT_EQ(h->text(reward), shown);
    engine::Value half;
    // Here the reward is present but the bonus is missing, and the popup ignores the argument as a
    // whole.
    half.set("reward", engine::Value::opaque(ZUDouble(7)));
    pm().Show(POPUP::WIN_DUNGEON, 9, half);
    EXPECT_EQ(h->text(reward), shown) << "a bonus is part of the argument";
}

TEST_F(DungeonControllerTest, ALossSpendsNoTicketPaysNothingAndShowsTheDefeat)
{
    Start(OpenZero(0, 3));
    const double material = Material(0).GetDouble();
    dungeons().DoneDungeon(0, 3, 0, false);
    EXPECT_EQ(Tickets(), 1);
    // A loss does not start the ticket timer either.
    EXPECT_FALSE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));
    Run(1.3);
    EXPECT_NE(Shown(POPUP::DEFEATED).first, -1);
    EXPECT_EQ(Shown(POPUP::WIN_DUNGEON).first, -1);
    // Checked after the result's delay, when a win would have paid.
    EXPECT_DOUBLE_EQ(Material(0).GetDouble(), material);
    EXPECT_EQ(dungeons().GetDungeonProgress(0), 3);
}

TEST_F(DungeonControllerTest, TheBattleLimitRunsFromTheStartAndIsClearedAfterTheResult)
{
    Start(OpenZero());
    dungeons().StartDungeon();
    EXPECT_TRUE(h->active(kIngame));
    // A battle may last 150 seconds, counted from StartDungeon.
    EXPECT_NEAR(timers().GetEndTime(ZUDungeonController::INDEX_ING_TIME) - Now(), 150.0, 0.5);
    Run(10.0);
    dungeons().DoneDungeon(0, 0, 0, false);
    Run(1.3);
    EXPECT_FALSE(h->active(kIngame)) << "the panel goes with the result";
    // The timer is cleared a little later than the panel is hidden, so it is checked 1.8 seconds
    // after the battle's end.
    Run(0.5);
    EXPECT_FALSE(timers().IsExist(ZUDungeonController::INDEX_ING_TIME));
}

TEST_F(DungeonControllerTest, ADungeonThatClosedMeanwhileCannotBeEntered)
{
    Stored s = OpenZero();
    // Open long enough to enter its sub-menu, but due to close while the player is still there.
    s.openUntil[1] = Now() + 10.0;
    Start(s);
    dungeons().EnterSubMenu(1);
    ASSERT_TRUE(h->active(kSub));
    Run(11.0);
    ASSERT_FALSE(Open(1));
    // Entry checks again whether the dungeon is open. On refusal it returns false, leaves the
    // curtain down and goes back to the menu.
    EXPECT_FALSE(dungeons().EnterDungeon(1, 0, 0));
    EXPECT_FALSE(h->active(kCurtain));
    EXPECT_TRUE(h->active(kMenu)) << "back to the menu, without the closed dungeon";
    EXPECT_FALSE(h->active(std::string(kMenu) + "/Dungeon1"));

    EXPECT_FALSE(dungeons().EnterDungeon(0, 1, 0)) << "past the frontier";
    // The frontier stage itself is allowed, which shows that the refusal above came from the stage
    // and not from the dungeon.
    EXPECT_TRUE(dungeons().EnterDungeon(0, 0, 0));
    EXPECT_TRUE(h->active(kCurtain));
}

TEST_F(DungeonControllerTest, TheStateGoesThroughASaveAndALoad)
{
    user().SetNumBuyShopItem(ZUDungeonController::SHOP_BUFF_DUNGEON_TICKET, 2);
    // Dungeons 0 and 3 get different records, so a load that mixed up the slots would be noticed.
    Stored s = OpenZero(1, 4);
    s.openUntil[3] = Now() + 5000.0;
    s.difficulty[3] = 2;
    s.progress[3] = 7;
    s.tickets = 1;
    s.ticketEnd = Now() + 200.0;
    Start(s);
    dungeons().SearchDungeon(); // opens 1, starts the cooldown
    // End times are noted before saving, to be compared with what the reloaded controller reports.
    const double open1 = dungeons().GetDungeonEndTime(101);
    const double search = dungeons().GetSearchEndTime();
    const double ticket = dungeons().GetTicketEndTime();
    ASSERT_TRUE(user().SaveMB());

    // A new run of the scene: the controller starts from the save.
    ASSERT_EQ(SAVELOAD_100::LoadUserData(user()), ZULocalUser::LOAD_RESULT::LOADED);
    // The save is read into the user first, because the new scene's controller takes its state
    // from there in Init.
    ASSERT_TRUE(h->load_scene("UI10"));
    h->step();
    dungeons().Init();
    // The combined progress is difficulty * 10 + stage: 1 and 4 give 14, 2 and 7 give 27.
    EXPECT_EQ(dungeons().GetDungeonProgress(0), 14);
    EXPECT_EQ(dungeons().GetDungeonProgress(3), 27);
    // 0 and 3 were stored open and the search opened 1; 2 and 4 must not open through the load.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(Open(n), n == 0 || n == 1 || n == 3) << n;
    EXPECT_NEAR(dungeons().GetDungeonEndTime(101), open1, 0.01);
    EXPECT_NEAR(dungeons().GetSearchEndTime(), search, 0.01);
    EXPECT_NEAR(dungeons().GetTicketEndTime(), ticket, 0.01);
    EXPECT_EQ(Tickets(), 1);
    // The cooldown survived the load, so restarting gives no free search.
    EXPECT_FALSE(menu().IsOnSearch());
}

} // namespace
} // namespace dungeon_test
