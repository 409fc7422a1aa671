// The tickets that came due while the game was closed, and the refill timer
// that goes on from there.
#include <gtest/gtest.h>

#include "DungeonFixture.h"
#include "modes/DungeonTickets.h"

namespace dungeon_test {
namespace {

// Checks the refill of dungeon tickets, first in the catch-up calculation on plain numbers, then
// through the controller's start-up, and last when a full set is bought. A period is 600 seconds,
// and the cap is 1 without shop buys and 3 after two. The calculation gives the new count and
// either a remaining time, an end time or, at the cap, neither. Tests on the fixture set the shop
// buys and the save before Start, because Init needs both to catch up.
struct CatchUpCase {
    const char* what;
    int tickets;
    int cap;
    double endFromNow; // saved end of the refill timer, seconds from now
    int expectTickets;
    double expectRemain; // -1: no timer with a remaining time
    double expectEndFromNow; // -1: no timer to an end time
};

TEST(DungeonTicketCatchUp, TicketsDueAndWhatIsLeftOfThePeriod)
{
    // A fixed time keeps the table independent of the clock. Whole seconds of this size are exact
    // in a double, so the differences below can be compared without a tolerance.
    const double now = 1.8e9;
    // A whole period past the end, starting with 1 ticket, gives one at the end and one 600 s
    // later, so 3, with the next a full 600 s away. At 100000 s past the end 167 tickets would be
    // due, and the cap cuts them to 3.
    const CatchUpCase cases[] = {
        {"one due, reaching a cap of one", 0, 1, -100.0, 1, -1, -1},
        // 700 s past the end: the ticket at the end and one 600 s later; the
        // next comes 1200 s after the end, 500 s from now.
        {"two due below a cap of three", 0, 3, -700.0, 2, 500.0, -1},
        {"the end is now", 0, 3, 0.0, 1, 600.0, -1},
        {"a whole period past the end", 1, 4, -600.0, 3, 600.0, -1},
        {"many periods: at most the cap", 0, 3, -100000.0, 3, -1, -1},
        {"not yet due: the saved end stands", 0, 2, 250.0, 0, -1, 250.0},
        {"an end beyond one period counts as a period from now", 0, 2, 5000.0, 0, -1, 600.0},
    };
    for (const CatchUpCase& c : cases) {
        const DungeonTickets::CatchUp r = DungeonTickets::CatchUpFromSave(c.tickets, c.cap, now + c.endFromNow, now);
        EXPECT_TRUE(r.changed) << c.what;
        EXPECT_EQ(r.tickets, c.expectTickets) << c.what;
        // An empty optional reads as -1, so a row that expects one kind of timer also checks that
        // the other is absent.
        EXPECT_EQ(r.timerRemain.value_or(-1.0), c.expectRemain) << c.what;
        EXPECT_EQ(r.timerEnd ? *r.timerEnd - now : -1.0, c.expectEndFromNow) << c.what;
    }
    const DungeonTickets::CatchUp full = DungeonTickets::CatchUpFromSave(2, 2, now - 5000.0, now);
    EXPECT_FALSE(full.changed) << "at the cap nothing is due and no timer runs";
}

class DungeonTicketsTest : public DungeonFixture {};

TEST_F(DungeonTicketsTest, StartUpCatchesUpAndRunsTheRestOfThePeriod)
{
    user().SetNumBuyShopItem(ZUDungeonController::SHOP_BUFF_DUNGEON_TICKET, 2); // cap 3
    Stored s = OpenZero();
    s.tickets = 0;
    // These are the figures of the table's row with two due, now passing through the save and
    // Init.
    s.ticketEnd = Now() - 700.0;
    Start(s);
    EXPECT_EQ(Tickets(), 2);
    ASSERT_TRUE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));
    // Now() is read again after Start, so the remaining time is compared with a second of
    // tolerance.
    EXPECT_NEAR(timers().GetEndTime(ZUDungeonController::INDEX_TICKET_TIME) - Now(), 500.0, 1.0);

    // The third ticket comes with the timer, and then no timer runs.
    Run(501.0);
    EXPECT_EQ(Tickets(), 3);
    EXPECT_FALSE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));
}

TEST_F(DungeonTicketsTest, AtTheCapNoTimerRunsUntilATicketIsSpent)
{
    Stored s = OpenZero();
    s.tickets = 1;
    // The saved end is long past, but at the cap of 1 it must bring neither a ticket nor a timer.
    s.ticketEnd = Now() - 5000.0;
    Start(s);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_FALSE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));

    // Finishing the battle spends the ticket. The count drops below the cap, so a new period of
    // 600 s starts from here, and the old saved end must not count as due.
    dungeons().DoneDungeon(0, 0, 0, true);
    EXPECT_EQ(Tickets(), 0);
    ASSERT_TRUE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));
    Run(601.0);
    EXPECT_EQ(Tickets(), 1);
}

TEST_F(DungeonTicketsTest, AFullSetIsPricedByTheCapAndAddsTheCap)
{
    user().SetNumBuyShopItem(ZUDungeonController::SHOP_BUFF_DUNGEON_TICKET, 2);
    Stored s = OpenZero();
    s.tickets = 0;
    // With the end still 300 s ahead, Init adds no ticket, so the enter button finds none and
    // offers the full set instead.
    s.ticketEnd = Now() + 300.0;
    Start(s);
    pm().Show(POPUP::DUNGEON_DETAIL, 0, engine::Value(int32_t{0}));
    ASSERT_TRUE(h->click(PopupPath(POPUP::DUNGEON_DETAIL) + "/Panel/BtnEnter")) << h->last_error();
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND).first, 60) << "cap 3 x 20 dia";
    EXPECT_FALSE(h->active(kCurtain)) << "no battle without a ticket";

    ASSERT_TRUE(h->click(PopupPath(POPUP::COMMON_DIAMOND) + "/Panel/BtnConfirm")) << h->last_error();
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Request(0)["method"], "full_dungeon_ticket");
    EXPECT_EQ(Request(0)["use_dia"], 60);
    EXPECT_EQ(Tickets(), 0) << "nothing before the server's word";

    Reply(R"({"method":"full_dungeon_ticket","result":1,"server_dia":940})");
    EXPECT_EQ(Tickets(), 0) << "a reply without the gate key changes nothing";
    Reply(R"({"method":"full_dungeon_ticket","result":1,"server_dia":940,"full_dungeon_ticket":true})");
    // The set adds 3 to 0 and reaches the cap, so the timer with about 300 s left has to go too.
    EXPECT_EQ(Tickets(), 3);
    EXPECT_FALSE(timers().IsExist(ZUDungeonController::INDEX_TICKET_TIME));
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND).first, -1);
    EXPECT_NE(Shown(POPUP::DUNGEON_DETAIL).first, -1) << "the detail stays for the player to enter";
}

TEST_F(DungeonTicketsTest, AFullSetWithTooFewDiaSendsNothing)
{
    Stored s = OpenZero();
    // The end time stays 0, which Load turns into 600 s from now, so no ticket comes due at the
    // start.
    s.tickets = 0;
    Start(s);
    // One short of the price, which is a cap of 1 times 20. The diamond popup still opens and
    // shows 20.
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(19), false);
    pm().Show(POPUP::DUNGEON_DETAIL, 0, engine::Value(int32_t{0}));
    ASSERT_TRUE(h->click(PopupPath(POPUP::DUNGEON_DETAIL) + "/Panel/BtnEnter"));
    ASSERT_EQ(Shown(POPUP::COMMON_DIAMOND).first, 20);
    // The diamond popup's own confirm is disabled; its action still refuses.
    dungeons().BuyWithDia(20, [] { ADD_FAILURE() << "sent without the dia"; });
    EXPECT_EQ(Shown(POPUP::COMMON), std::make_pair(int64_t{0}, int64_t{0})) << "message 0";
    EXPECT_TRUE(transport->Requests().empty());
}

} // namespace
} // namespace dungeon_test
