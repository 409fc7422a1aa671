// The league calendar: closing a league pays its rewards by mail once, keeps
// its top 100 and starts the standings again; a closed league answers
// "league_close" until the next one opens.
#include "PvpFixture.h"

#include "backend/Database.h"

namespace backend::testing {
namespace {

// Adds a whole battle, the mail list and the "start" reply to the fixture, since a league's end
// shows in a player's mails and in isRewardLeague.
class PvpLeague : public PvpFixture {
protected:
    // Plays one battle for each player, won or lost.
    void Battle(const std::string& uid, bool victory)
    {
        // The order is fixed: a start needs a match and an end needs a start. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(Match(uid)["result"], 1);
        ASSERT_EQ(StartBattle(uid)["result"], 1);
        ASSERT_EQ(End(uid, victory)["result"], 1);
    }
    json Mails(const std::string& uid) { return Start({{"method", "get_msg"}, {"uid", uid}})["msgs"]; }
    json StartReply(const std::string& uid)
    {
        return Start({{"method", "start"}, {"uid", uid}, {"did", didOf[uid]}, {"pre_check", 1},
                      {"major_ver", 1}, {"minor_ver", 0}, {"platform", "android"}});
    }
};

TEST_F(PvpLeague, ClosingPaysTheGroundAndTheTopPlacesByMailOnce)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    const std::string carol = Register("carol");
    for (const auto& uid : {alice, bob, carol})
        Enter(uid);
    // Two wins against one defeat put alice surely before bob, so the places below do not hang on
    // a tie.
    Battle(alice, true);
    Battle(alice, true);
    Battle(bob, false);
    // carol never fights: not placed, no reward.

    const auto closed = leagues->Close();
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->num, 0);
    // The league is no longer open, so a second close finds nothing to do and cannot pay again.
    EXPECT_FALSE(leagues->Close()); // once

    const json aliceMails = Mails(alice);
    ASSERT_EQ(aliceMails.size(), 2u);
    // Both start at 0, so a reward mail that is missing fails the checks after the loop. The mails
    // are told apart by msg_type, not by their order.
    int64_t groundDia = 0, topDia = 0;
    for (const auto& m : aliceMails) {
        if (m["msg_type"] == 1) {
            groundDia = m["r0_value"];
            EXPECT_EQ(m["r1_token"], 3); // honor
            EXPECT_EQ(m["r1_value"], 400);
        } else {
            EXPECT_EQ(m["msg_type"], 3);
            EXPECT_EQ(m["lver"], 0);
            topDia = m["r0_value"];
        }
    }
    EXPECT_EQ(groundDia, 80); // ground 4
    EXPECT_EQ(topDia, 1000);  // first place
    // Bob lost his only battle but was placed by it: second of two, he gets a ground and a top
    // reward as well.
    EXPECT_EQ(Mails(bob).size(), 2u);
    EXPECT_TRUE(Mails(carol).empty());
    EXPECT_EQ(StartReply(alice)["isRewardLeague"], true);
    EXPECT_EQ(StartReply(carol)["isRewardLeague"], false);

    // The kept top 100 of league 0.
    const json old = Pvp({{"method", "get_old_top_100"}, {"uid", carol}, {"league_num", 0}});
    EXPECT_EQ(old["method"], "get_old_top_100");
    ASSERT_EQ(old["old_top100"].size(), 2u);
    EXPECT_EQ(old["old_top100"][0]["uid"], alice);
    EXPECT_EQ(old["old_top100"][0]["uname"], "alice");
    EXPECT_EQ(old["old_top100"][1]["uid"], bob);
    // League 1 has not been played, so it has no kept list, and the answer is an empty one.
    EXPECT_TRUE(Pvp({{"method", "get_old_top_100"}, {"uid", carol}, {"league_num", 1}})["old_top100"].empty());
    const auto standings = leagues->Standings(0);
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].place, 1);
    EXPECT_EQ(standings[0].uid, alice);
}

TEST_F(PvpLeague, AClosedLeagueAnswersLeagueCloseUntilTheNextOpens)
{
    const std::string alice = Register("alice");
    Enter(alice);
    Match(alice);
    StartBattle(alice);
    ASSERT_TRUE(leagues->Close());

    // The battle of the closed league is over unrated.
    EXPECT_EQ(End(alice, true)["result"], 202);
    // The braces run the three calls from left to right, so a match is asked for before the start,
    // as a client would do.
    for (const json& reply : {Enter(alice), Match(alice), StartBattle(alice)}) {
        EXPECT_EQ(reply["league_close"], true) << reply.dump();
        EXPECT_FALSE(reply.contains("enemy"));
    }
    EXPECT_FALSE(StartBattle(alice).contains("error_code")); // the client fights unrecorded

    ASSERT_TRUE(leagues->Open(2));
    EXPECT_FALSE(leagues->Open(2)); // one league at a time
    const json reopened = Enter(alice);
    EXPECT_FALSE(reopened.contains("league_close"));
    EXPECT_EQ(reopened["league_num"], 1);
    // lver goes on from the closed league's 0 and does not begin again, although the standings do.
    EXPECT_EQ(reopened["lver"], 1);
    EXPECT_EQ(reopened["rating"], 1000); // standings start again
    // The ladder puts 1000 at ground 4, but a player has ground 0 until the first battle of the
    // league.
    EXPECT_EQ(reopened["ground"], 0);
}

TEST_F(PvpLeague, ALeagueRunsOutByTheCalendarAndTheNextFollows)
{
    const std::string alice = Register("alice");
    Enter(alice);
    Battle(alice, true);
    const json during = List("get_top_100", alice);
    ASSERT_EQ(during["top100"].size(), 1u);

    // 604800 seconds are a week, so this is five seconds past the league's four weeks. Close is
    // not called: the old league must be settled by the time Enter answers.
    now += 4 * 604800 + 5;
    const json next = Enter(alice);
    EXPECT_EQ(next["league_num"], 1);
    // Four weeks have passed since lver 0, so the new league starts at 4.
    EXPECT_EQ(next["lver"], 4);
    EXPECT_EQ(next["ground"], 0);
    EXPECT_EQ(next["isRewardLeague"], true);
    EXPECT_TRUE(List("get_top_100", alice)["top100"].empty());
    EXPECT_EQ(Pvp({{"method", "get_old_top_100"}, {"uid", alice}, {"league_num", 0}})["old_top100"].size(), 1u);
    EXPECT_EQ(Mails(alice).size(), 2u);
}

TEST_F(PvpLeague, BannedPlayersAreNeitherMatchedNorRankedNorPaid)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    Enter(alice);
    Enter(bob);
    Battle(bob, true);
    ASSERT_TRUE(backend->SetBanned(bob, true));
    // Bob is the only other player, so whoever is offered must come from elsewhere than the banned
    // account.
    EXPECT_NE(Match(alice)["enemy"]["uid"], bob);
    EXPECT_TRUE(List("get_top_100", alice)["top100"].empty());
    ASSERT_TRUE(leagues->Close());
    // The ban has to last through the close, or bob would be paid for his win. It is lifted before
    // his mails are read so that the empty list speaks of the close and not of the ban.
    ASSERT_TRUE(backend->SetBanned(bob, false));
    EXPECT_TRUE(Mails(bob).empty());
}

} // namespace
} // namespace backend::testing
