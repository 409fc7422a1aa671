/*
 * Tests the rules of the daily quests: how they are drawn from tier tables, count kills, pay
 * rewards, refill after a period, pass through a save and report the badge. Most tests put quests
 * and an end time into the local user, call Init or Reset so that the controller reads them, and
 * then act on the controller and check its quests, the timer, the tokens and the requests. Nothing
 * is loaded before Init, so the stored state has to be set first. A last test compares the game's
 * reward table with the backend's copy.
 */
#include "DailyQuestFixture.h"

#include <algorithm>

#include "backend/methods/RewardDailyQuestMethod.h"
#include "economy/DailyQuestTiers.h"
#include "engine/Json.h"
#include "state/SAVELOAD_100.h"
#include "state/ZUSaveLiveState.h"

namespace daily_test {
namespace {

using Tiers = DailyQuestTiers::Tier;

class DailyQuestControllerTest : public DailyQuestFixture {
protected:
    static bool In(const std::array<int, 3>& column, int v) { return std::find(column.begin(), column.end(), v) != column.end(); }
    int MinionRank(int kind) { return ZUDataManager::Instance().GetMinionInfo(kind).Rank(); }
    // A new player's start: no stored quests, no stored period.
    void InitNew()
    {
        // An end time of 0 lies in the past, so Init treats the period as over and fills all three
        // places.
        Stored({}, 0.0);
        daily().Init();
    }
    // A done tier 0 quest held alone (two places empty, no timer).
    void InitWithDoneQuest(const DailyQuest& done)
    {
        DailyQuest d = done;
        d.isDone = true;
        // Only the first target is completed, so the quest passed in should use no other.
        d.progress0 = d.num0;
        // An end 1000 s ahead keeps Init from filling the two empty places.
        Stored({d}, Formula::GetUnixTimeStampUTC() + 1000.0);
        daily().Init();
        // With the timer gone, the next removal has to start a new period itself, which the reward
        // tests check.
        timers().ForceClearAll();
    }
};

TEST_F(DailyQuestControllerTest, TheTierFollowsTheRebirthStage50Level)
{
    struct Case {
        int level, tier;
    };
    // The cases sit on both sides of each border, such as 6 in tier 0 and 7 in tier 1. Level 500
    // shows that the last tier has no upper end.
    for (Case c : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{20, 1}, Case{21, 2}, Case{40, 2}, Case{41, 3},
                   Case{60, 3}, Case{61, 4}, Case{80, 4}, Case{81, 5}, Case{500, 5}})
        EXPECT_EQ(DailyQuestTiers::TierOf(c.level), c.tier) << c.level;
}

TEST_F(DailyQuestControllerTest, QuestsAreDrawnFromTheirTiersTable)
{
    // One level for each tier: 6 gives tier 0, then 7, 21, 41, 61 and 81 give tiers 1 to 5.
    for (int level : {6, 7, 21, 41, 61, 81}) {
        user().SetLevel_RebirthStage50(level);
        const int tier = DailyQuestTiers::TierOf(level);
        const Tiers& t = DailyQuestTiers::TABLE[static_cast<size_t>(tier)];
        for (int seed = 1; seed <= 8; ++seed) {
            engine::rng().Seed(static_cast<uint64_t>(seed));
            // Removing index 0 moves the others down, so the loop empties the list. Quests kept
            // from the previous level would otherwise be checked against the wrong tier.
            while (daily().GetNumDailyQuest() > 0)
                daily().CancelDailyQuest(0);
            daily().MakeFullDailyQuest();
            ASSERT_EQ(daily().GetNumDailyQuest(), 3);
            for (int i = 0; i < 3; ++i) {
                const DailyQuest& dq = *daily().GetDailyQuest(i);
                for (int k = 0; k < 4; ++k) {
                    const DailyQuestTarget target = ZUDailyQuestController::Target(dq, k);
                    const DailyQuestTiers::RankRange r = t.targets[static_cast<size_t>(k)];
                    SCOPED_TRACE(::testing::Message() << "level " << level << " seed " << seed << " target " << k);
                    // A target that the tier does not use must carry kind -1 and count 0, which is
                    // how other code tells it from a used one.
                    if (!r.Used()) {
                        EXPECT_EQ(target.kind, -1);
                        EXPECT_EQ(target.num, 0);
                        continue;
                    }
                    EXPECT_TRUE(In(t.kills, target.num));
                    EXPECT_EQ(target.progress, 0);
                    // A used target may come without a kind, as -1 with a count. There is no
                    // minion to look up then, so the rank is checked for real kinds only.
                    if (target.kind >= 0) {
                        EXPECT_GE(MinionRank(target.kind), r.minRank);
                        EXPECT_LE(MinionRank(target.kind), r.maxRank);
                    }
                }
                EXPECT_TRUE(In(t.dia, dq.rewardDia)) << level;
                EXPECT_TRUE(In(t.gold, dq.rewardGold)) << level;
                // Honor has no column of its own: it takes a value from the dia column in tiers
                // that pay it and is 0 elsewhere.
                if (t.paysHonor)
                    EXPECT_TRUE(In(t.dia, dq.rewardHonor)) << level;
                else
                    EXPECT_EQ(dq.rewardHonor, 0) << level;
                EXPECT_FALSE(dq.isDone);
            }
        }
    }
}

TEST_F(DailyQuestControllerTest, TargetKindsDifferAcrossTheHeldQuests)
{
    for (int level : {0, 21, 81}) {
        user().SetLevel_RebirthStage50(level);
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::rng().Seed(seed);
            while (daily().GetNumDailyQuest() > 0)
                daily().CancelDailyQuest(0);
            // Refilled one at a time, as places empty.
            daily().MakeNewDailyQuest();
            daily().MakeFullDailyQuest();
            std::vector<int> kinds = HeldKinds();
            // Several targets may lack a kind, and repeated -1 entries are no clash, so they go
            // before the search for duplicates.
            kinds.erase(std::remove(kinds.begin(), kinds.end(), -1), kinds.end());
            // adjacent_find compares neighbours only, so equal kinds must be brought together: 4,
            // 9, 4 becomes 4, 4, 9.
            std::sort(kinds.begin(), kinds.end());
            EXPECT_EQ(std::adjacent_find(kinds.begin(), kinds.end()), kinds.end()) << "level " << level << " seed " << seed;
            // Guards against a pass with nothing compared, since an empty list has no duplicates
            // either.
            EXPECT_FALSE(kinds.empty());
        }
    }
}

TEST_F(DailyQuestControllerTest, ANewPlayerStartsWithThreeQuestsAndTheBadgeOn)
{
    InitNew();
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    EXPECT_TRUE(daily().IsNewDailyQuest());
    // With every place filled there is nothing to wait for, so no period runs and the remaining
    // time is 0.
    EXPECT_FALSE(timers().IsExist(ZUDailyQuestController::INDEX_DAILY_QUEST));
    EXPECT_EQ(daily().GetRemainTime(), 0.0);
}

TEST_F(DailyQuestControllerTest, KillsCountForEveryMatchingTargetAndFinishAQuest)
{
    // Three held quests and an end still ahead leave Init nothing to refill, so the badge starts
    // off and only a finished quest can light it.
    Stored({Quest({4, 5, -1, -1}, 2), Quest({6, -1, -1, -1}, 1), Quest({7, -1, -1, -1}, 3)},
           Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    daily().NotifyKillMinion(30); // no target
    // Unused targets also hold -1, so a kill of kind -1 must not be matched against them.
    daily().NotifyKillMinion(-1);
    EXPECT_EQ(ZUDailyQuestController::Target(*daily().GetDailyQuest(0), 0).progress, 0);
    EXPECT_FALSE(daily().IsNewDailyQuest());

    daily().NotifyKillMinion(4);
    daily().NotifyKillMinion(4);
    daily().NotifyKillMinion(4); // past the count
    daily().NotifyKillMinion(5);
    // Two kills were needed and three are stored: progress is not cut off at the required count.
    // The popup limits the number it shows.
    EXPECT_EQ(ZUDailyQuestController::Target(*daily().GetDailyQuest(0), 0).progress, 3);
    EXPECT_FALSE(daily().GetDailyQuest(0)->isDone) << "the second target is short";
    daily().NotifyKillMinion(5);
    EXPECT_TRUE(daily().GetDailyQuest(0)->isDone);
    EXPECT_TRUE(daily().IsNewDailyQuest());
    EXPECT_FALSE(daily().GetDailyQuest(1)->isDone);
    EXPECT_EQ(ZUDailyQuestController::Target(*daily().GetDailyQuest(1), 0).progress, 0);
}

TEST_F(DailyQuestControllerTest, ARewardPaysGoldAndHonorAsksTheServerForTheDiaAndStartsTheRefill)
{
    InitWithDoneQuest(Quest({4, -1, -1, -1}, 20, 150, 600, 120));
    // The quest's gold is a multiple of the gold per second: 600 at 7 per second pays 4200.
    quests().rewardsPer1Sec = ZUDouble(7);
    const ZUDouble gold = user().GetToken(TOKEN::GOLD);
    const double dia = user().GetToken(TOKEN::DIAMOND).GetDouble();
    ASSERT_TRUE(daily().GetRewardDailyQuest(0));
    EXPECT_EQ(daily().GetNumDailyQuest(), 0);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::GOLD).GetDouble(), gold.GetDouble() + 7.0 * 600);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::HONOR).GetDouble(), 120.0);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::DIAMOND).GetDouble(), dia) << "the server grants the dia";
    // The fixture cleared the timer, so this one was started by the removal of the rewarded quest.
    EXPECT_TRUE(timers().IsExist(ZUDailyQuestController::INDEX_DAILY_QUEST));
    h->step();
    ASSERT_EQ(transport->Requests().size(), 1u);
    const auto request = engine::json::Json::parse(transport->Requests()[0].json);
    EXPECT_EQ(request["method"], "reward_daily_quest");
    EXPECT_EQ(request["add_dia"], 150);
    EXPECT_EQ(request["use_dia"], 0);
    // The request carries the multiple, 600, and not the 4200 gold paid out locally.
    EXPECT_EQ(request["add_gold"], 600);
    EXPECT_EQ(request["add_honor"], 120);
}

TEST_F(DailyQuestControllerTest, AQuestNotDoneOrOutsideTheListIsNotRewarded)
{
    // The quest is held but not done, so index 0 fails for that reason, while 1 and -1 fail for
    // being outside the list.
    Stored({Quest({4, -1, -1, -1}, 20)}, Formula::GetUnixTimeStampUTC() + 100.0);
    daily().Init();
    const ZUDouble gold = user().GetToken(TOKEN::GOLD);
    EXPECT_FALSE(daily().GetRewardDailyQuest(0));
    EXPECT_FALSE(daily().GetRewardDailyQuest(1));
    EXPECT_FALSE(daily().GetRewardDailyQuest(-1));
    daily().CancelDailyQuest(5);
    EXPECT_EQ(daily().GetNumDailyQuest(), 1);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::GOLD).GetDouble(), gold.GetDouble());
    h->step();
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(DailyQuestControllerTest, ADroppedRewardRequestKeepsTheQuestAndPaysNothing)
{
    InitWithDoneQuest(Quest({4, -1, -1, -1}, 20, 10, 20, 0));
    ZULambdaAPI& api = *ZULambdaAPI::Instance();
    // One request awaits its reply and the grant queue is full.
    ASSERT_TRUE(api.CallLambda(ZULambdaAPI::AWS_FUNC_START, R"({"method":"get_msg"})"));
    // The first call waits for its reply and is not part of the queue, so the grants pile up
    // behind it until the limit is reached.
    while (api.QueuedCount() < ZULambdaAPI::MAX_QUEUED)
        ASSERT_TRUE(api.CallAddDia(1));
    const ZUDouble gold = user().GetToken(TOKEN::GOLD);
    EXPECT_FALSE(daily().GetRewardDailyQuest(0));
    EXPECT_EQ(daily().GetNumDailyQuest(), 1);
    // The quest stays done and in its place, so the reward can be asked for again. As nothing was
    // removed, no refill period starts either.
    EXPECT_TRUE(daily().GetDailyQuest(0)->isDone);
    EXPECT_DOUBLE_EQ(user().GetToken(TOKEN::GOLD).GetDouble(), gold.GetDouble());
    EXPECT_FALSE(timers().IsExist(ZUDailyQuestController::INDEX_DAILY_QUEST));
}

TEST_F(DailyQuestControllerTest, TheRefillPeriodStartsAtTheFirstRemovalAndFillsEveryPlace)
{
    InitNew();
    // The first fill lit the badge. It must be off here, or the later check could not tell when
    // the period ends.
    daily().ResetBadge();
    daily().CancelDailyQuest(0); // T
    Advance(3600.0);
    daily().CancelDailyQuest(0); // T + 1 h: the period is not extended
    // The period is 8 hours from the first removal, and one hour has passed. The tolerance of 2 s
    // covers the time spent stepping.
    EXPECT_NEAR(daily().GetRemainTime(), 7 * 3600.0, 2.0);
    // This stops 10 s before the end, and the next advance of 20 s goes 10 s past it.
    Advance(7 * 3600.0 - 10.0);
    EXPECT_FALSE(daily().IsNewDailyQuest());
    EXPECT_EQ(daily().GetNumDailyQuest(), 1);
    Advance(20.0);
    EXPECT_TRUE(daily().IsNewDailyQuest()) << "the period is over at T + 8 h";
    EXPECT_FALSE(timers().IsExist(ZUDailyQuestController::INDEX_DAILY_QUEST));
    EXPECT_EQ(daily().GetNumDailyQuest(), 1) << "filled when the popup shows";
    // The result tells whether a place was filled: true with two places empty, false once three
    // quests are held.
    EXPECT_TRUE(daily().MakeFullDailyQuest());
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    EXPECT_FALSE(daily().MakeFullDailyQuest());
}

TEST_F(DailyQuestControllerTest, StartUpResumesThePeriodOrRefillsWhenItIsOver)
{
    const double now = Formula::GetUnixTimeStampUTC();
    // The period still has 100 s to run, so the third place stays empty and the badge stays off.
    Stored({Quest({4, -1, -1, -1}, 20), Quest({5, -1, -1, -1}, 20)}, now + 100.0);
    daily().Init();
    EXPECT_EQ(daily().GetNumDailyQuest(), 2);
    EXPECT_NEAR(timers().GetRemainTime(ZUDailyQuestController::INDEX_DAILY_QUEST), 100.0, 2.0);
    EXPECT_FALSE(daily().IsNewDailyQuest());

    // A period stored far ahead runs at most 8 hours.
    daily().Reset();
    timers().ForceClearAll();
    // The stored end is 40 hours ahead, five periods of 28800 s, but the timer may run for one
    // period only.
    Stored({Quest({4, -1, -1, -1}, 20)}, now + 5 * 28800.0);
    daily().Reset();
    EXPECT_NEAR(timers().GetRemainTime(ZUDailyQuestController::INDEX_DAILY_QUEST), 28800.0, 2.0);

    // Removes the timer of the previous part, which would otherwise still be running when the
    // expired period is read.
    timers().ForceClearAll();
    Stored({Quest({4, -1, -1, -1}, 20), Quest({5, -1, -1, -1}, 20)}, now - 1.0);
    daily().Reset();
    EXPECT_EQ(daily().GetNumDailyQuest(), 3);
    EXPECT_TRUE(daily().IsNewDailyQuest());
    EXPECT_EQ(daily().GetDailyQuest(0)->mindex0, 4) << "the stored quests keep their places";
}

TEST_F(DailyQuestControllerTest, TheSaveRoundTripKeepsQuestsProgressAndPeriod)
{
    DailyQuest a = Quest({4, 5, -1, -1}, 80, 25, 60);
    // A progress of 81 against a count of 80 must come back as 81, so saving may not trim it.
    a.progress0 = 80, a.progress1 = 81, a.isDone = true;
    DailyQuest b = Quest({6, -1, -1, -1}, 100, 30, 100);
    b.progress0 = 12;
    Stored({a, b}, Formula::GetUnixTimeStampUTC() + 5000.0);
    daily().Init();

    ZUSaveLiveState live;
    daily().FillSave(live);
    ASSERT_EQ(live.dailyQuests.size(), 2u);
    EXPECT_EQ(live.dailyQuests[0], a);
    EXPECT_EQ(live.dailyQuests[1], b);
    // The save holds the seconds left, not the end time. Loading turns them back into an end time,
    // as the last check of this test shows.
    EXPECT_NEAR(live.dailyQuestRemainTime, 5000.0, 2.0);

    // Through the save's bytes and back into a fresh start.
    bool saved = false;
    SAVELOAD_100::SaveUserData(saved, false);
    ASSERT_TRUE(saved);
    // Clears what the local user held, so the quests and the period can only come back from the
    // saved bytes.
    user().ClearLoadedDailyQuestInfo();
    user().SetLoadedDailyQuestTime(0.0);
    ASSERT_EQ(SAVELOAD_100::LoadUserData(user()), ZULocalUser::LOAD_RESULT::LOADED);
    daily().Reset();
    ASSERT_EQ(daily().GetNumDailyQuest(), 2);
    EXPECT_EQ(*daily().GetDailyQuest(0), a);
    EXPECT_EQ(*daily().GetDailyQuest(1), b);
    EXPECT_NEAR(user().GetLoadedDailyQuestTime() - Formula::GetUnixTimeStampUTC(), 5000.0, 2.0);
}

TEST_F(DailyQuestControllerTest, TheBadgeIsSentOnlyToARegisteredKey)
{
    InitNew();
    ZUValueChangeDetector& vcd = *ZUValueChangeDetector::Instance();
    // Init lit the badge while nobody had registered the key, and doing so must not register it.
    EXPECT_FALSE(vcd.IsRegist(ValueChangeKeys::DAILY_QUEST));
    struct Badge : ZUValueReciever {
        void Notify(int v) override { values.push_back(v); }
        std::vector<int> values;
    };
    Badge& badge = engine::create_object("Badge").add_component<Badge>();
    vcd.Regist(ValueChangeKeys::DAILY_QUEST, &badge);
    daily().NotifyNewDailyQuest();
    daily().ResetBadge();
    daily().CompleteMethod(ZUDailyQuestController::INDEX_DAILY_QUEST);
    // Registering sends no value of its own, although the badge was already lit. The three calls
    // then give on, off and on.
    EXPECT_EQ(badge.values, (std::vector<int>{1, 0, 1}));
}

} // namespace
} // namespace daily_test

namespace daily_test {
namespace {

// The backend checks the rewards against its own copy of the table.
TEST(DailyQuestTiersTest, TheBackendKnowsEveryTiersRewards)
{
    using Backend = backend::RewardDailyQuestMethod;
    // Both tables are indexed by the same tier below, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(Backend::TIERS.size(), DailyQuestTiers::TABLE.size());
    for (size_t t = 0; t < DailyQuestTiers::TABLE.size(); ++t) {
        const DailyQuestTiers::Tier& game = DailyQuestTiers::TABLE[t];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Backend::TIERS[t].dia[static_cast<size_t>(i)], game.dia[static_cast<size_t>(i)]) << t;
            EXPECT_EQ(Backend::TIERS[t].gold[static_cast<size_t>(i)], game.gold[static_cast<size_t>(i)]) << t;
        }
        EXPECT_EQ(Backend::TIERS[t].paysHonor, game.paysHonor) << t;
        // Tries all nine pairs of dia and gold of the tier. Honor is the last dia value where the
        // tier pays it, else 0.
        for (int d : game.dia)
            for (int g : game.gold)
                EXPECT_TRUE(Backend::IsQuestReward(d, g, game.paysHonor ? game.dia[2] : 0)) << t;
    }
}

} // namespace
} // namespace daily_test
