// The league service request by request: entering with a deck, matching,
// tickets, battle ends taken once, the paid requests and the lists.
#include "PvpFixture.h"

namespace backend::testing {
namespace {

class PvpRequests : public PvpFixture {};

class PvpWithoutBots : public PvpFixture {
protected:
    PvpWithoutBots() : PvpFixture(WithoutBots()) {}
    static std::shared_ptr<const PvpCatalogue> WithoutBots()
    {
        auto c = std::make_shared<PvpCatalogue>(PvpCatalogue::Default());
        c->bots.clear();
        return c;
    }
};

TEST_F(PvpRequests, EnterStoresTheDeckAndAnswersTheStanding)
{
    const std::string alice = Register("alice");
    const json reply = Enter(alice);
    EXPECT_EQ(reply["method"], "pvp_enter");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_FALSE(reply.contains("league_close"));
    EXPECT_EQ(reply["ground"], 0);
    EXPECT_EQ(reply["rating"], 1000);
    EXPECT_EQ(reply["tickets"], 5);
    EXPECT_EQ(reply["remainTime"], 0);
    EXPECT_EQ(reply["lver"], 0);
    EXPECT_EQ(reply["league_num"], 0);
    EXPECT_EQ(reply["sec_close_league"], 604800);
    EXPECT_EQ(reply["week_remain_num"], 3);
    EXPECT_EQ(reply["isRewardLeague"], false);
    EXPECT_EQ(reply["nation"], "KR");

    // A week and a day on: the second week of the league.
    now += 604800 + 86400;
    const json later = Enter(alice);
    EXPECT_EQ(later["lver"], 1);
    EXPECT_EQ(later["sec_close_league"], 604800 - 86400);
    EXPECT_EQ(later["week_remain_num"], 2);

    // The start reply now carries the standing.
    const json start = Start({{"method", "start"}, {"uid", alice}, {"did", didOf[alice]}, {"pre_check", 1},
                              {"major_ver", 1}, {"minor_ver", 0}, {"platform", "android"}});
    EXPECT_EQ(start["has_pvp_info"], true);
    EXPECT_EQ(start["ground"], 0);
    EXPECT_EQ(start["rating"], 1000);
}

TEST_F(PvpRequests, ABadUploadIsNotStoredAndANationCodeIsKeptToTwoCharacters)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    ASSERT_EQ(Enter(alice, "[3:120,17:95]")["result"], 1);
    ASSERT_EQ(Enter(bob)["result"], 1);

    for (const char* bad : {"[3:120,x:1]", "[999:1]", "[3:99999]", "[3:1"}) {
        const json reply = Enter(alice, bad);
        EXPECT_EQ(reply["error_code"], "bad_deck") << bad;
        EXPECT_EQ(reply["rating"], 1000) << bad; // the standing still comes
    }
    const json badMagic = Pvp(EnterRequest(alice, didOf[alice], "[1:1]", "[]", "[1:0,2:0,3:0,4:0]"));
    EXPECT_EQ(badMagic["error_code"], "bad_deck");
    // A path in the nation code never reaches the other device.
    EXPECT_EQ(Pvp(EnterRequest(alice, didOf[alice], "[3:120,17:95]", "[]", "[]", "../x"))["nation"], "00");

    // Bob meets the deck alice stored last, with the nation made safe.
    const json match = Match(bob);
    ASSERT_EQ(match["result"], 1);
    EXPECT_EQ(match["enemy"]["uid"], alice);
    EXPECT_EQ(match["enemy"]["uname"], "alice");
    EXPECT_EQ(match["enemy"]["minions"], "[3:120,17:95]");
    EXPECT_EQ(match["enemy"]["nation"], "00");
}

TEST_F(PvpRequests, MatchingPrefersAPlayerAndFallsBackToABot)
{
    const std::string alice = Register("alice");
    Enter(alice);
    // Alone in the league: a bot of the catalogue near the rating.
    const json bot = Match(alice);
    ASSERT_EQ(bot["result"], 1);
    const std::string botUid = bot["enemy"]["uid"];
    EXPECT_EQ(botUid.rfind("bot:", 0), 0u);
    EXPECT_EQ(bot["enemy"]["rating"], 950);
    EXPECT_FALSE(bot.contains("server_dia")); // a free match settles no dia
    // A slightly weaker bot: a little less than half the factor to win, a
    // little more to lose.
    EXPECT_EQ(bot["win_rating"], 17);
    EXPECT_EQ(bot["lose_rating"], 23);

    const std::string bob = Register("bob");
    Enter(bob);
    EXPECT_EQ(Match(alice)["enemy"]["uid"], bob);
    // A player without a deck on the server is nobody's opponent.
    const std::string carol = Register("carol");
    Enter(carol, "[]");
    EXPECT_EQ(Match(bob)["enemy"]["uid"], alice);
}

TEST_F(PvpWithoutBots, NoOpponentInTheWindowAnswers203)
{
    const std::string alice = Register("alice");
    Enter(alice);
    const json reply = Match(alice);
    EXPECT_EQ(reply["result"], 203);
    EXPECT_FALSE(reply.contains("enemy"));
    EXPECT_EQ(StartBattle(alice)["result"], 201); // nothing matched, nothing to start
}

TEST_F(PvpRequests, AForcedChangeCostsThreeDiaAndOffersAnotherOpponent)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    Enter(alice);
    Enter(bob);
    const int64_t dia = ServerDia(alice);
    ASSERT_EQ(Match(alice)["enemy"]["uid"], bob);
    const json changed = ForcedMatch(alice);
    ASSERT_EQ(changed["result"], 1);
    EXPECT_EQ(changed["server_dia"], dia - 3);
    EXPECT_NE(changed["enemy"]["uid"], bob);
    EXPECT_EQ(ServerDia(alice), dia - 3);

    // From another device the paid change is refused before anything is spent.
    json foreign = {{"method", "pvp_match"}, {"uid", alice}, {"num", 0}, {"is_force_change", true}};
    AddDia(foreign, alice, 3);
    foreign["did"] = "someone-else";
    EXPECT_EQ(Pvp(foreign)["method"], "not_matching_did");
    EXPECT_EQ(ServerDia(alice), dia - 3);
}

TEST_F(PvpRequests, AStartTakesATicketAndTicketsRefillOnTheirSchedule)
{
    const std::string alice = Register("alice");
    Enter(alice);
    for (int expected = 4; expected >= 0; --expected) {
        ASSERT_EQ(Match(alice)["result"], 1);
        const json start = StartBattle(alice);
        ASSERT_EQ(start["result"], 1);
        EXPECT_EQ(start["tickets"], expected);
        EXPECT_EQ(start["league_num"], 0);
        End(alice, false);
        now += 60;
    }
    // The first ticket went 4 minutes ago: the refill runs from then.
    ASSERT_EQ(Match(alice)["result"], 1);
    const json empty = StartBattle(alice);
    EXPECT_EQ(empty["result"], 201);
    EXPECT_EQ(empty["tickets"], 0);
    EXPECT_EQ(empty["remainTime"], 1800 - 300);

    now += 1800 - 300;
    EXPECT_EQ(Enter(alice)["tickets"], 1);
    EXPECT_EQ(Enter(alice)["remainTime"], 1800);
    now += 3 * 1800 + 10;
    EXPECT_EQ(Enter(alice)["tickets"], 4);
    now += 1800 * 10;
    const json full = Enter(alice);
    EXPECT_EQ(full["tickets"], 5);
    EXPECT_EQ(full["remainTime"], 0);
}

TEST_F(PvpRequests, AnEndIsTakenOncePerStartAndPaysTheVictoryOnce)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    Enter(alice);
    Enter(bob);
    const int64_t dia = ServerDia(bob);

    // No battle started: nothing to end.
    EXPECT_EQ(End(bob, true)["result"], 202);

    const json match = Match(bob);
    ASSERT_EQ(match["enemy"]["uid"], alice);
    const int winRating = match["win_rating"];
    ASSERT_EQ(StartBattle(bob)["result"], 1);
    // The end names the battle's opponent or none; another one is refused.
    EXPECT_EQ(End(bob, true, "someone-else")["result"], 202);

    const json end = End(bob, true, alice);
    EXPECT_EQ(end["method"], "pvp_end");
    EXPECT_EQ(end["result"], 1);
    EXPECT_EQ(end["isvictory"], true);
    EXPECT_EQ(end["winRating"], winRating);
    EXPECT_EQ(end["rating"], 1000 + winRating);
    EXPECT_EQ(end["ground"], 4);
    EXPECT_EQ(ServerDia(bob), dia + 10);

    // The victory resent after a lost reply, even as a defeat: the outcome
    // already taken, nothing applied again.
    EXPECT_EQ(End(bob, true, alice), end);
    EXPECT_EQ(End(bob, false), end);
    EXPECT_EQ(ServerDia(bob), dia + 10);

    // The client's confirming "add_dia" of the 10 adds nothing more; a
    // second one is refused.
    const json confirm = AddDiaRequest(bob, 10);
    EXPECT_EQ(confirm["result"], 1);
    EXPECT_EQ(confirm["add_dia"], 10);
    EXPECT_EQ(confirm["server_dia"], dia + 10);
    EXPECT_NE(AddDiaRequest(bob, 10)["result"], 1);
    EXPECT_EQ(ServerDia(bob), dia + 10);
}

TEST_F(PvpRequests, ADefeatCostsTheRatingAtStakeAndPaysNothing)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    Enter(alice);
    Enter(bob);
    const int64_t dia = ServerDia(bob);
    const int loseRating = Match(bob)["lose_rating"];
    StartBattle(bob);
    const json end = End(bob, false, alice);
    EXPECT_EQ(end["isvictory"], false);
    EXPECT_EQ(end["winRating"], 0);
    EXPECT_EQ(end["rating"], 1000 - loseRating);
    EXPECT_EQ(end["ground"], 3);
    EXPECT_EQ(ServerDia(bob), dia);
    EXPECT_NE(AddDiaRequest(bob, 10)["result"], 1);
}

TEST_F(PvpRequests, BothSidesSeeTheRecordAndTheDefenderKeepsItsRating)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    Enter(alice);
    Enter(bob);
    Match(bob);
    StartBattle(bob);
    End(bob, true, alice);
    now += 120;

    const json mine = List("get_result_list", bob);
    EXPECT_EQ(mine["method"], "pvp_get_result_list");
    ASSERT_EQ(mine["records"].size(), 1u);
    const json& attack = mine["records"][0];
    EXPECT_EQ(attack["is_attack"], true);
    EXPECT_EQ(attack["is_victory"], true);
    EXPECT_EQ(attack["eid"], alice);
    EXPECT_EQ(attack["ename"], "alice");
    EXPECT_EQ(attack["difftime"], 120);
    EXPECT_FALSE(attack["resultid"].get<std::string>().empty());

    const json theirs = List("get_result_list", alice);
    ASSERT_EQ(theirs["records"].size(), 1u);
    const json& defence = theirs["records"][0];
    EXPECT_EQ(defence["is_attack"], false);
    EXPECT_EQ(defence["is_victory"], false);
    EXPECT_EQ(defence["eid"], bob);
    EXPECT_EQ(defence["ename"], "bob");
    EXPECT_EQ(defence["can_match"], true);
    EXPECT_NE(defence["resultid"], attack["resultid"]);

    // Bob's claim moved only bob: alice keeps her rating and counts a lost
    // defence.
    const json again = Match(bob);
    EXPECT_EQ(again["enemy"]["rating"], 1000);
    EXPECT_EQ(again["enemy"]["lose_def"], 1);
    EXPECT_EQ(again["win_atk"], 1);
}

TEST_F(PvpRequests, AFullTicketSetIsPricedByTheServer)
{
    const std::string alice = Register("alice");
    Enter(alice);
    EXPECT_EQ(FullTicket(alice)["error_code"], "tickets_full");
    for (int i = 0; i < 5; ++i) {
        Match(alice);
        StartBattle(alice);
        End(alice, false);
    }
    // 100 dia of a new account do not cover 150.
    const int64_t dia = ServerDia(alice);
    ASSERT_LT(dia, 150);
    EXPECT_EQ(FullTicket(alice)["result"], 777);
    Gift(alice, 500);
    json cheap = {{"method", "make_full_ticket"}, {"uid", alice}};
    AddDia(cheap, alice, 1);
    EXPECT_NE(Pvp(cheap)["result"], 1); // the client's figure is not the price
    const json bought = FullTicket(alice);
    EXPECT_EQ(bought["result"], 1);
    EXPECT_EQ(bought["tickets"], 5);
    EXPECT_EQ(bought["server_dia"], dia + 500 - 150);
    const json enter = Enter(alice);
    EXPECT_EQ(enter["tickets"], 5);
    EXPECT_EQ(enter["remainTime"], 0);
}

TEST_F(PvpRequests, TheRankingOfAGroundAndTheTop100)
{
    const std::string alice = Register("alice");
    const std::string bob = Register("bob");
    const std::string carol = Register("carol");
    for (const auto& uid : {alice, bob, carol})
        Enter(uid);
    // Not placed before a battle: no ground, no rows.
    const json unplaced = List("get_ranking_list", alice);
    EXPECT_EQ(unplaced["method"], "pvp_get_ranking_list");
    EXPECT_EQ(unplaced["ground"], 0);
    EXPECT_TRUE(unplaced["rankings"].empty());

    for (const auto& [uid, victory] : {std::pair{alice, true}, std::pair{bob, false}, std::pair{carol, true}}) {
        Match(uid);
        StartBattle(uid);
        End(uid, victory);
    }
    const json ranking = List("get_ranking_list", alice);
    EXPECT_EQ(ranking["ground"], 4);
    EXPECT_EQ(ranking["ground_min_rating"], 1000);
    EXPECT_EQ(ranking["ground_max_rating"], 1099);
    EXPECT_EQ(ranking["reward_dia"], 80);
    EXPECT_EQ(ranking["reward_honor"], 400);
    ASSERT_EQ(ranking["rankings"].size(), 2u); // alice and carol; bob fell to ground 3
    for (const auto& row : ranking["rankings"]) {
        EXPECT_NE(row["uid"], bob);
        EXPECT_EQ(row["nation"], "KR");
        EXPECT_EQ(row["win_atk"], 1);
    }

    const json top = List("get_top_100", bob);
    EXPECT_EQ(top["method"], "get_top_100");
    ASSERT_EQ(top["top100"].size(), 3u);
    EXPECT_EQ(top["top100"][2]["uid"], bob);
    EXPECT_GE(top["top100"][0]["rating"].get<int>(), top["top100"][1]["rating"].get<int>());
    EXPECT_EQ(top["top100"][2]["ground"], 3);
    EXPECT_EQ(top["rewards"], json({{"1", 1000}, {"3", 500}, {"10", 300}, {"30", 200}, {"100", 100}}));
}

TEST_F(PvpRequests, RequestsBeforeEnteringAreRefusedPlainly)
{
    const std::string alice = Register("alice");
    EXPECT_EQ(Match(alice)["result"], 0);
    EXPECT_EQ(StartBattle(alice)["result"], 0);
    EXPECT_EQ(End(alice, true)["result"], 202);
    EXPECT_TRUE(List("get_result_list", alice)["records"].empty());
    EXPECT_EQ(List("get_ranking_list", alice)["ground"], 0);
    // The uid alone is no proof: another device's request for alice is the
    // device-mismatch answer.
    const BackendReply forged =
        backend->Serve("zaff_pvp_new", json({{"method", "pvp_match"}, {"uid", alice}, {"num", 0},
                                             {"is_force_change", false}}).dump(), "");
    EXPECT_EQ(json::parse(forged.json)["method"], "not_matching_did");
}

} // namespace
} // namespace backend::testing
