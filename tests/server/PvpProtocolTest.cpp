// The PVP requests as they go out, key by key, and what each reply handler
// hands the PVP controller (a recording link here), with the defaults of
// missing members.
#include "LambdaFixture.h"

#include "engine/Component.h"
#include "server/ZUMailController.h"
#include "shell/main/PvpLinkRecorder.h"
#include "shell/screens/PopupCommon.h"

namespace server_testing {
namespace {

using Json = engine::json::Json;

// Checks both directions of the PVP protocol on a scripted transport: calls on the client are
// compared with the exact JSON text they leave in the transport, and replies are fed straight to
// the client and compared with what the link recorded. A recorded line holds the call's name and
// its arguments, so argument order and defaults show in one string. Sent() needs a client that is
// not awaiting a reply. Reply() bypasses the transport and clears the log first, so Calls() shows
// the effects of the latest reply alone. Popups and notifications are read from the running app.
class PvpLinkStandIn : public engine::Component, public PvpLinkRecorder {};

class PvpProtocol : public LambdaFixture {
protected:
    PvpLinkStandIn* pvp = nullptr;
    ZUMailController* mail = nullptr;

    void SetUp() override
    {
        LambdaFixture::SetUp();
        // Goes with the "nation":"kr" expected in the pvp_enter request.
        H().app().application().set_system_language("Korean");
        User().SetUserId("u1");
        engine::GameObject& battle = engine::create_object("ZUGameController");
        pvp = &engine::create_object("PvpC", &battle).add_component<PvpLinkStandIn>();
        mail = &battle.add_component<ZUMailController>();
        // Gives the components added above a frame to start before a test uses them.
        H().step();
    }

    std::string Did() { return H().app().application().device_id(); }
    // The request the call sent, as text.
    std::string Sent(const std::function<bool()>& call)
    {
        // The count is taken before the call so that a request sent twice, or not at all, fails
        // here instead of an older request being compared by mistake.
        const size_t before = transport->Requests().size();
        EXPECT_TRUE(call());
        EXPECT_EQ(transport->Requests().size(), before + 1);
        EXPECT_EQ(transport->Requests().back().function, "zaff_pvp_new");
        return transport->Requests().back().json;
    }
    void Reply(const std::string& payload)
    {
        pvp->log.Clear();
        Api().ResponsePayload(payload);
        H().step();
    }
    const std::vector<std::string>& Calls() { return pvp->log.Calls(); }
};

TEST_F(PvpProtocol, EachRequestCarriesItsMembersInOrder)
{
    // Forty-two counts, zero except for item 7, so a shifted index would show up in num_shop.
    for (int i = 0; i < 42; ++i)
        User().SetNumBuyShopItem(i, i == 7 ? 3 : 0);
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(500), false);
    std::string shop = "{";
    // num_shop is JSON text inside a JSON string, so its quotes must appear escaped in the
    // request: {\"0\":0,\"1\":0, and so on, with \"7\":3 in its place.
    for (int i = 0; i < 42; ++i)
        shop += (i ? "," : "") + std::string("\\\"") + std::to_string(i) + "\\\":" + (i == 7 ? "3" : "0");
    shop += "}";
    // The two halves of a paid request, with the price put between them: 3 for a forced match
    // change, 150 for a full ticket set. The 500 in the second half is the balance assigned above.
    const std::string dia = R"("did":")" + Did() + R"(","pre_check":1,"use_dia":)";
    const std::string tail = R"(,"add_dia":0,"dia":500,"dum_dia":0,"dia_trace":")" + User().GetDiaTraceStr() + "\"";

    struct Case {
        std::function<bool()> call;
        std::string json;
    };
    // Two calls change shape with their arguments. A match request carries the dia members only
    // when the change is forced. A lost battle leaves out the opponent, even though the call was
    // given "Eve", 4 and 1020, and sends just the victory flag.
    const Case cases[] = {
        {[&] { return Api().CallPvpEnter("[3:120,17:95]", "[]", "[1:0]"); },
         R"({"method":"pvp_enter","uid":"u1","minions":"[3:120,17:95]","relics":"[]","magics":"[1:0]",)"
         R"("maxReinforce":0,"did":")" + Did() + R"(","pre_check":1,"nation":"kr","num_shop":")" + shop + "\"}"},
        {[&] { return Api().CallPvpMatch(false, 2); },
         R"({"method":"pvp_match","uid":"u1","num":2,"is_force_change":false})"},
        {[&] { return Api().CallPvpMatch(true, 0); },
         R"({"method":"pvp_match","uid":"u1","num":0,"is_force_change":true,)" + dia + "3" + tail + "}"},
        {[&] { return Api().CallPvpStart(); }, R"({"method":"pvp_start","uid":"u1"})"},
        {[&] { return Api().CallPvpEnd(true, "e9", "Eve", 4, 1020); },
         R"({"method":"pvp_end","uid":"u1","eid":"e9","ename":"Eve","eground":4,"erating":1020,"victory":true})"},
        {[&] { return Api().CallPvpEnd(false, "", "Eve", 4, 1020); },
         R"({"method":"pvp_end","uid":"u1","victory":false})"},
        {[&] { return Api().CallPvpGetRecords(); }, R"({"method":"get_result_list","uid":"u1"})"},
        {[&] { return Api().CallPvpGetRanking(); }, R"({"method":"get_ranking_list","uid":"u1"})"},
        {[&] { return Api().CallPvpGetTop100(); }, R"({"method":"get_top_100","uid":"u1"})"},
        {[&] { return Api().CallPvpGetOldTop100(3); }, R"({"method":"get_old_top_100","uid":"u1","league_num":3})"},
        {[&] { return Api().CallPvpMakeFullTicket(); },
         R"({"method":"make_full_ticket","uid":"u1",)" + dia + "150" + tail + "}"},
    };
    for (const Case& c : cases) {
        // A reply with a method that is no PVP answer ends the wait without side effects the test
        // cares about; without it the next case would be dropped as a second request.
        transport->QueueReply(R"({"result":1,"method":"pvp_none"})");
        EXPECT_EQ(Sent(c.call), c.json);
        Settle();
    }
    // One at a time: a second request while one is awaited is dropped.
    ASSERT_TRUE(Api().CallPvpStart());
    const size_t sent = transport->Requests().size();
    EXPECT_FALSE(Api().CallPvpGetRecords());
    EXPECT_EQ(transport->Requests().size(), sent);
}

TEST_F(PvpProtocol, EnterHandsTheStandingOverOrShowsTheClosedLeague)
{
    // Marked as loaded first, so that the check after the reply proves isRewardLeague cleared the
    // mark.
    mail->FlagLoadedMail();
    Reply(R"({"method":"pvp_enter","result":1,"ground":4,"rating":1020,"remainTime":300,"tickets":3,)"
          R"("sec_close_league":5000,"lver":7,"isRewardLeague":true,"week_remain_num":2,"league_num":1,"nation":"KR"})");
    // The arguments are ground, rating, nation, tickets, remainTime, sec_close_league, lver,
    // week_remain_num and league_num, which is not the order of the reply's members.
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPEnter 4 1020 KR 3 300 5000 7 2 1"});
    EXPECT_FALSE(mail->IsLoadedMail()); // a league reward waits: fetched again

    // Optional members missing: 0 and the "00" flag; a nation that is not a
    // code never reaches a resource path.
    Reply(R"({"method":"pvp_enter","result":1,"ground":1,"rating":800,"remainTime":0,"tickets":5,)"
          R"("sec_close_league":10,"lver":0})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPEnter 1 800 00 5 0 10 0 0 0"});
    Reply(R"({"method":"pvp_enter","result":1,"nation":"../../x"})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPEnter 0 0 00 0 0 0 0 0 0"});

    // league_close wins over the standing: the ground of 4 sent along is not handed over.
    Reply(R"({"method":"pvp_enter","result":1,"league_close":true,"ground":4})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponseLeagueClose"});
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::CLOSE_LEAGUE));
}

TEST_F(PvpProtocol, MatchCountsAMissGivesTheOpponentAndObeysTheDiaVerdict)
{
    Reply(R"({"method":"pvp_match","result":203})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"CountMatchTry"});
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::CANNOT_MATCH_PVP));
    // Closed so that the next message check cannot be satisfied by this popup.
    Popups().CloseLastPopup();

    Reply(R"({"method":"pvp_match","result":1,"win_rating":17,"lose_rating":23,"sec_close_league":99,)"
          R"("week_remain_num":1,"win_atk":2,"lose_atk":3,"win_def":4,"lose_def":5,)"
          R"("enemy":{"uid":"e1","uname":"Eve","minions":"[5:10]","relics":"[]","magics":"[1:2]","ground":3,)"
          R"("rating":950,"lver":7,"nation":"JP","win_atk":6,"lose_atk":7,"win_def":8,"lose_def":9}})");
    // After the three decks come 99 and 1 for the league's time, then the player's own counters 2
    // 3 4 5, then the opponent's 6 7 8 9, and last the opponent's lver and nation. The two sets
    // share their member names, so the distinct digits show that neither is read from the other's
    // object.
    EXPECT_EQ(Calls(), std::vector<std::string>{
                           "ResponsePVPMatch e1 Eve 3 950 17 23 [5:10] [] [1:2] 99 1 2 3 4 5 6 7 8 9 7 JP"});
    // The optional counters and the nation of the opponent default.
    Reply(R"({"method":"pvp_match","result":1,"win_rating":1,"lose_rating":2,"sec_close_league":3,)"
          R"("enemy":{"uid":"bot:1","uname":"Keeper","minions":"[]","relics":"[]","magics":"[]","ground":1,)"
          R"("rating":750,"lver":0}})");
    // The 3 is sec_close_league. The ten zeros after it are week_remain_num, the four own
    // counters, the opponent's four, and the lver that was really sent as 0.
    EXPECT_EQ(Calls(), std::vector<std::string>{
                           "ResponsePVPMatch bot:1 Keeper 1 750 1 2 [] [] [] 3 0 0 0 0 0 0 0 0 0 0 00"});

    // A paid change the server refused for lack of dia: nothing matched.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(2), false);
    // The reply still names an enemy, which must be ignored once the result is 777.
    Reply(R"({"method":"pvp_match","result":777,"server_dia":2,"enemy":{"uid":"e2"}})");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
    Popups().CloseLastPopup();

    Reply(R"({"method":"pvp_match","result":1,"league_close":true})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponseLeagueClose"});
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::CLOSE_LEAGUE));
}

TEST_F(PvpProtocol, StartAndEndFollowTheirResultCodes)
{
    NotifyRecorder& error = Receiver(ZU_REQUEST::ERROR, "Curtain");
    Reply(R"({"method":"pvp_start","result":1,"tickets":4,"remainTime":1800,"sec_close_league":50,)"
          R"("week_remain_num":2,"league_num":1})");
    // The arguments are tickets, remainTime, sec_close_league, week_remain_num and league_num.
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPStart 4 1800 50 2 1"});
    EXPECT_TRUE(error.got.empty());

    // A closed league: the notice, and the battle starts all the same.
    Reply(R"({"method":"pvp_start","result":1,"league_close":true,"tickets":0})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPStart 0 0 0 0 0"});
    EXPECT_EQ(ShownMessage(POPUP::COMMON),
              static_cast<int>(PopupCommon::DESC::CLOSE_LEAGUE_YOU_CAN_PVP_BUT_NOT_RECORD));
    Popups().CloseLastPopup();

    // No ticket on the server: no battle, and the waiting curtain is told.
    Reply(R"({"method":"pvp_start","result":201,"tickets":0,"remainTime":700})");
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(error.got.size(), 1u);
    // The failed start is reported to the ERROR receiver with req 1, while the link hears nothing.
    EXPECT_EQ(error.got[0]["req"].as_int(), 1);

    Reply(R"({"method":"pvp_end","result":1,"ground":4,"rating":1020,"winRating":20,"isvictory":true})");
    // Victory comes first as 1 or 0, then ground, rating and winRating. The next reply leaves out
    // isvictory and winRating, which read as a defeat and 0.
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPEnd 1 4 1020 20"});
    Reply(R"({"method":"pvp_end","result":1,"ground":3,"rating":980})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePVPEnd 0 3 980 0"});
    Reply(R"({"method":"pvp_end","result":202})");
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::AWS_UNKNOWN_ERROR));
}

TEST_F(PvpProtocol, ListsAreRebuiltInReplyOrderAndMissingListsAreEmpty)
{
    Reply(R"({"method":"pvp_get_result_list","result":1,"records":[)"
          R"({"resultid":"r1","can_match":true,"is_attack":false,"is_victory":true,"difftime":60,"eid":"e1",)"
          R"("ename":"Eve","eground":3,"erating":950,"is_revenged":true,"is_victory_revenge":true},)"
          R"({"resultid":"r2","can_match":false,"is_attack":true,"is_victory":false,"difftime":5,"eid":"e2"}]})");
    // The flags are reordered: is_attack, is_victory, can_match, then difftime and the two revenge
    // flags, so r1 gives 0 1 1 60 1 1. In r2 the missing ename is an empty text, which leaves two
    // spaces after e2.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ClearRecords", "AddRecord r1 e1 Eve 3 950 0 1 1 60 1 1",
                                                 "AddRecord r2 e2  0 0 1 0 0 5 0 0", "FlagLoadedRecord",
                                                 "ResponsePvpRecord"}));
    // A missing list still clears the old records and marks them loaded, so stale rows do not stay
    // and the screen gets its answer.
    Reply(R"({"method":"pvp_get_result_list","result":1})");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ClearRecords", "FlagLoadedRecord", "ResponsePvpRecord"}));

    Reply(R"({"method":"pvp_get_ranking_list","result":1,"ground":4,"ground_min_rating":1000,)"
          R"("ground_max_rating":1099,"reward_dia":80,"reward_honor":400,"rankings":[)"
          R"({"uid":"a","uname":"Al","rating":1050,"nation":"KR","win_atk":1,"lose_atk":2,"win_def":3,"lose_def":4},)"
          R"({"uid":"b","uname":"Bo","rating":1010}]})");
    // Ranking rows carry no ground of their own; both take the 4 from the top of the reply. The
    // closing call passes that ground, its rating range and the two rewards.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CleaRankings", "AddRanking a Al KR 4 1050 1 2 3 4",
                                                 "AddRanking b Bo 00 4 1010 0 0 0 0", "FlagLoadedRanking",
                                                 "ResponsePvpRanking 4 1000 1099 80 400"}));

    Reply(R"({"method":"get_top_100","result":1,"top100":[)"
          R"({"uid":"a","uname":"Al","rating":1050,"ground":4,"nation":"KR","win_atk":9},)"
          R"({"uid":"c","uname":"Cy","rating":900,"ground":2}],"rewards":{"1":1000,"10":300,"x":5}})");
    // Here each row has its own ground. The win_atk of 9 is not handed over: the four counters of
    // a top 100 row are 0 whatever the reply says. The reward key "x" is not a rank number and is
    // skipped.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CleaTop100", "AddRankingTop100 a Al KR 4 1050 0 0 0 0",
                                                 "AddRankingTop100 c Cy 00 2 900 0 0 0 0", "FlagLoadedTop100",
                                                 "ClearTop100Reward", "AddRankingTop100Reward 1 1000",
                                                 "AddRankingTop100Reward 10 300", "ResponseTop100"}));
    Reply(R"({"method":"get_top_100","result":1})");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CleaTop100", "FlagLoadedTop100", "ClearTop100Reward",
                                                 "ResponseTop100"}));

    Reply(R"({"method":"get_old_top_100","result":1,"old_top100":[{"uid":"a","uname":"Al","rating":1,"ground":18}]})");
    // The old list has no loaded flag to set, unlike the lists above.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ClearOldRankingTop100", "AddOldRankingTop100 a Al 00 18 1 0 0 0 0",
                                                 "ResponseOldTop100"}));
}

TEST_F(PvpProtocol, AFullTicketSetIsAppliedOnlyWhenTheServerCharged)
{
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(400), false);
    // The purchase popup is open as it would be when the player has confirmed, so the test can see
    // the successful reply close it.
    Popups().Show(POPUP::COMMON_DIAMOND, 150, engine::Value(int32_t{2}));
    Reply(R"({"method":"make_full_ticket","result":1,"server_dia":250,"tickets":5})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponsePvpMakeFullTicket 5"});
    // 400 less the price of 150. The client takes this from server_dia.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 250);
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));

    Reply(R"({"method":"make_full_ticket","result":777,"server_dia":100})");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PvpProtocol, TheStartReplyHandsOverTheStanding)
{
    // has_pvp_info decides whether the standing is passed on; with false the link must not be
    // called.
    Reply(R"({"method":"startstart","result":1,"has_pvp_info":true,"ground":5,"rating":1150,"msgs":[]})");
    EXPECT_EQ(Calls(), std::vector<std::string>{"ResponseBojoStart 5 1150"});
    Reply(R"({"method":"startstart","result":1,"has_pvp_info":false,"msgs":[]})");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PvpProtocol, ALostReplyWhileAVictoryWaitsOffersToSendItAgain)
{
    // The same four values as in the CallPvpEnd below, set before the victory is saved, so the
    // first request and the one sent again must have the same text.
    pvp->lastEnemyUid = "e1";
    pvp->lastEnemyName = "Eve";
    pvp->lastEnemyGround = 3;
    pvp->lastEnemyRating = 950;
    User().SaveTemporarilyPvpVictory();
    transport->QueueFailure();
    ASSERT_TRUE(Api().CallPvpEnd(true, "e1", "Eve", 3, 950));
    Settle();
    ASSERT_EQ(ShownMessage(POPUP::COMMON_STRICT),
              static_cast<int>(PopupCommon::DESC::CONNECTLESS_NETWORK_BUT_PVP_VICTORY));
    const size_t sent = transport->Requests().size();
    // Queued before the click, because confirming sends the request at once.
    transport->QueueReply(R"({"method":"pvp_end","result":1,"ground":4,"rating":970,"winRating":20,"isvictory":true})");
    ASSERT_TRUE(H().click(Popups().FindShowedPopup(POPUP::COMMON_STRICT)->path() + "/Panel/BtnConfirm"))
        << H().dump_tree();
    // Exactly one new request: the confirmation repeats the lost pvp_end, opponent included.
    ASSERT_EQ(transport->Requests().size(), sent + 1);
    EXPECT_EQ(transport->Requests().back().json,
              R"({"method":"pvp_end","uid":"u1","eid":"e1","ename":"Eve","eground":3,"erating":950,"victory":true})");
    Settle();
    EXPECT_FALSE(Shown(POPUP::COMMON_STRICT));
}

} // namespace
} // namespace server_testing
