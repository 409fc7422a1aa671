// The battle controller's start, its frame test, what follows a battle in
// each mode, the rebuild and the curtain, the rebirth.
#include <gtest/gtest.h>

#include "state/SAVELOAD_100.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

using TYPE = ZUGameController::TYPE_INGAME;

// Adds nothing to the fixture; it gives the plain cases a suite of their own, while AfterABattle
// joins the same fixture to a parameter.
class ZUGameControllerTest : public GameControllerFixture {};

TEST_F(ZUGameControllerTest, StartsOnceInItsFixedOrderAndBuildsAStageBattle)
{
    Start({.stage = 7});
    // All ten Init calls stand before the first working call, so no neighbour is put to use while
    // another is still uninitialised. Moving a call in the controller's start breaks this list
    // even if the battle still comes up.
    const std::vector<std::string> expected{
        "relic Init",        "quest Init",          "deck Init",      "pvp Init",
        "dungeon Init",      "magic Init",          "shop Init",      "box Init",
        "tutorial Init",     "dailyquest Init",     "relic CalcAllEffects", "quest ShowUpOfflineReport 0",
        "magic ClearMagics", "deck StartRecallMinions", "box ResetBoxPos", "tutorial ShowTutorial 0"};
    // Guards the copy below: with fewer than 16 entries, begin() + 16 would run past the end.
    // Later entries are allowed and not compared.
    ASSERT_GE(journal->size(), expected.size());
    std::vector<std::string> got(journal->begin(), journal->begin() + expected.size());
    // The box places depend on the map drawn.
    ASSERT_EQ(got[14].rfind("box ResetBoxPos ", 0), 0u) << got[14];
    // Cut down to the bare name once its prefix is checked, so the comparison of the whole list
    // holds for whatever places were drawn.
    got[14] = "box ResetBoxPos";
    EXPECT_EQ(got, expected);

    EXPECT_TRUE(ZUGameController::IsInited());
    EXPECT_TRUE(GC().IsFighting());
    EXPECT_TRUE(GC().IsPreparing());
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::STAGE);
    // Two portals of level 7, at the second and the second-to-last path point.
    ZUBaseActor* hero = GC().GetHero();
    ZUBaseActor* enemy = GC().GetEnemyHero();
    ASSERT_TRUE(hero && enemy);
    EXPECT_TRUE(hero->IsAlliance());
    EXPECT_EQ(enemy->GetAllyIndex(), Defs::ZUALLY_TYPE::ENEMY);
    EXPECT_EQ(hero->GetPos(), GC().GetPathController()->GetPosFirstPos(1));
    EXPECT_EQ(enemy->GetPos(), GC().GetPathController()->GetPos_AtLastPoint(1));
    EXPECT_EQ(hero->Get_Hp().GetDouble(), Formula::GetPortalSpec(7).hpNum.GetDouble());
    // Just the two portals: no minion has been recalled into the field while the battle is still
    // preparing.
    EXPECT_EQ(GC().Get_AllAliveActors().size(), 2u);
    EXPECT_EQ(GC().GetEffectPoolCount(), size_t(ZUGameController::NUM_EFFECTS));
    EXPECT_EQ(GC().GetAbilityPoolCount(), size_t(ZUGameController::NUM_ABILITIES));
    EXPECT_EQ(Floor().StageText(), "STAGE 7");
    // Saving is allowed from now on.
    EXPECT_FALSE(SAVELOAD_100::CheckNullError());

    // A second access starts nothing again.
    const size_t before = journal->size();
    ZUGameController::Instance();
    Frames(3);
    EXPECT_EQ(journal->size(), before);
}

TEST_F(ZUGameControllerTest, AStartWithoutTheStageCounterFailsNamingIt)
{
    // The stage counter is a hard requirement, unlike the neighbours in the next case: without it
    // the start is given up and recorded as failed.
    Start({.withFloorController = false});
    EXPECT_FALSE(ZUGameController::IsInited());
    EXPECT_TRUE(GC().IsInitFailed());
    EXPECT_FALSE(GC().IsFighting());
    EXPECT_TRUE(h->log_contains("ZUFloorController"));
    // CheckNullError answers true while saving is blocked; a completed start turns it false, as
    // the first case checks.
    EXPECT_TRUE(SAVELOAD_100::CheckNullError()) << "nothing may be saved from a battle that never started";
}

TEST_F(ZUGameControllerTest, MissingNeighboursAreNamedAndAnsweredByDoNothingLinks)
{
    // Every missing link is replaced by one that does nothing, so the start completes. The log is
    // then the one trace of the gap, which is why each interface name is looked for below.
    Start({.withNeighbours = false});
    EXPECT_TRUE(ZUGameController::IsInited());
    EXPECT_TRUE(GC().IsFighting());
    for (const char* link : {"IRelicLink", "IQuestLink", "IDeckLink", "IPvpLink", "IDungeonLink", "IMagicLink",
                             "IShopLink", "IBoxLink", "ITutorialLink", "IDailyQuestLink"})
        EXPECT_TRUE(h->log_contains(link)) << link;
}

// One call of CalcOfflineStageGain and its expected answer. The buff is a percentage on top of the
// 10 stages a unit is worth: 300 makes 10 + 30 = 40.
struct OfflineCase {
    int stage;
    int strong;
    int buff;
    double awaySeconds; // < 0: never saved
    int gain;
};

class OfflineStage : public ::testing::TestWithParam<OfflineCase> {};

TEST_P(OfflineStage, GainsByTimeAwayWithinTheDeckStrength)
{
    const OfflineCase& c = GetParam();
    // A fixed present keeps the table independent of the clock of the machine that runs it.
    const double now = 1'700'000'000.0;
    const double last = c.awaySeconds < 0 ? 0.0 : now - c.awaySeconds;
    EXPECT_EQ(ZUGameController::CalcOfflineStageGain(c.stage, c.strong, c.buff, last, now), c.gain);
}

// The 70 % limit applies to the stage reached, not to the gain: from stage 10 with strength 100
// the gain is 70 - 10 = 60, and from stage 70 it is 0. The row for 60 units uses strength 1000,
// whose limit of 700 leaves room for 690 stages, so the 600 there comes from the unit limit alone.
INSTANTIATE_TEST_SUITE_P(
    Table, OfflineStage,
    ::testing::Values(OfflineCase{10, 100, 0, 36000, 60},     // 10 h: 600 stages, cut to 70 % of 100
                      OfflineCase{10, 100, 0, 600, 10},       // one unit of 10 minutes
                      OfflineCase{10, 100, 0, 599, 0},        // less than a unit
                      OfflineCase{10, 1000, 0, 99999999, 600}, // at most 60 units
                      OfflineCase{10, 1000, 300, 600, 40},    // the buff at its cap: 40 per unit
                      OfflineCase{10, 1000, 900, 600, 40},    // above the cap counts as the cap
                      OfflineCase{70, 100, 0, 36000, 0},      // already at 70 %
                      OfflineCase{10, 100, 0, -1, 0},         // never saved
                      OfflineCase{10, 100, 0, -600, 0}));     // a clock behind the save

TEST_F(ZUGameControllerTest, OfflineProgressMovesTheStageAtStartAndIsReported)
{
    // An hour away is 6 units of 10 stages; 70 % of a deck strength of 100 caps it.
    Start({.stage = 10, .strong = 100, .awaySeconds = 3600});
    // 10 + 6 * 10 gives 70, which is exactly the limit as well.
    EXPECT_EQ(User().GetCurrentFloor(), 70);
    // The report carries the stages gained, 60, not the stage reached.
    EXPECT_EQ(n.quest->log.Count("ShowUpOfflineReport 60"), 1u);
    EXPECT_EQ(Floor().StageText(), "STAGE 70");
    // The portal already has the strength of stage 70, so the offline gain must be applied before
    // the first battle is built.
    EXPECT_EQ(GC().GetHero()->Get_Hp().GetDouble(), Formula::GetPortalSpec(70).hpNum.GetDouble());
}

TEST_F(ZUGameControllerTest, DefeatWinsWhenBothLeadersDieInOneFrame)
{
    Start({.stage = 5});
    // Both leaders are killed with no frame in between, so the controller's next test finds both
    // dead and has to choose one outcome.
    Kill(GC().GetHero());
    Kill(GC().GetEnemyHero());
    Frames(3);
    EXPECT_FALSE(GC().IsFighting());
    // A defeat takes one stage off, 5 to 4; a victory would have given 6.
    EXPECT_EQ(User().GetCurrentFloor(), 4);
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 1u);
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::VICTORY), 0u);
}

TEST_F(ZUGameControllerTest, AStageBattleMovesTheStageAndClosesTheCurtain)
{
    Start({.stage = 5});
    Kill(GC().GetEnemyHero());
    Frames(3);
    EXPECT_EQ(User().GetCurrentFloor(), 6);
    EXPECT_EQ(User().GetMaxThisTimeStage(), 6);
    EXPECT_TRUE(Floor().IsClosing());
    EXPECT_EQ(Floor().StageText(), "STAGE 6");

    // A defeat at stage 1 stays at 1 and still rebuilds.
    h.reset();
    Start({.stage = 1});
    // One stage down from 1 would be 0, so the lower bound has to hold here.
    Kill(GC().GetHero());
    Frames(3);
    EXPECT_EQ(User().GetCurrentFloor(), 1);
    EXPECT_TRUE(Floor().IsClosing());
    // Long enough for the two seconds of closing plus the frame the rebuild waits.
    Seconds(2.2);
    EXPECT_TRUE(GC().IsFighting());
}

// A mode, an outcome and what must follow. The report is the exact call expected in that mode's
// link log, and failMark is the expected IsBeforeDungeonFail right after the battle.
struct ModeCase {
    bool dungeon;
    bool win;
    const char* report;
    bool failMark;
};

class AfterABattle : public GameControllerFixture, public ::testing::WithParamInterface<ModeCase> {};

// Follows one battle from the mode's start through its report to the next stage battle. The mode
// is back to STAGE as soon as the battle is over, while the curtain starts only after a short
// delay, so the two are checked at different times.
TEST_P(AfterABattle, ReportsSwitchesToStageAndReturnsAfterADelay)
{
    const ModeCase& c = GetParam();
    Start({.stage = 8});
    if (c.dungeon)
        GC().PrepareForDungeon(2, 3, 1);
    else
        GC().PrepareForPVP();
    // A rebuild is not done inside the request; the mode's battle stands only after these frames.
    Frames(2);
    ASSERT_TRUE(GC().IsFighting());
    ASSERT_EQ(GC().GetTypeIngame(), c.dungeon ? TYPE::DUNGEON : TYPE::PVP);
    Kill(c.win ? GC().GetEnemyHero() : GC().GetHero());
    Frames(3);
    // The outcome is looked for in the link of the mode that was fought.
    const LinkCallLog& log = c.dungeon ? n.dungeon->log : n.pvp->log;
    EXPECT_EQ(log.Count(c.report), 1u) << testing::PrintToString(log.Calls());
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::STAGE);
    EXPECT_EQ(GC().IsBeforeDungeonFail(), c.failMark);
    EXPECT_EQ(User().GetCurrentFloor(), 8) << "only a stage battle moves the stage";
    EXPECT_FALSE(Floor().IsClosing());
    // Right after the battle the curtain was still open; it has to start within this time.
    Seconds(0.45);
    EXPECT_TRUE(Floor().IsClosing()) << "the current stage comes back through the curtain";
    Seconds(2.1);
    EXPECT_TRUE(GC().IsFighting());
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::STAGE);
    EXPECT_FALSE(GC().IsBeforeDungeonFail()) << "the next stage battle used up the mark";
    // Counted by prefix, because the arguments change with the map. One call comes from Start and
    // the second from the stage battle that follows; the dungeon or PVP battle itself adds none.
    // After a lost dungeon the second is left out, so 1 remains.
    size_t boxes = 0;
    for (const std::string& call : n.box->log.Calls())
        boxes += call.rfind("ResetBoxPos", 0) == 0 ? 1 : 0;
    EXPECT_EQ(boxes, c.failMark ? 1u : 2u) << "no box after a lost dungeon";
}

// DoneDungeon repeats the three arguments given to PrepareForDungeon and adds 1 for a win or 0 for
// a loss; RequestPVPEnd carries the outcome alone. Only the lost dungeon leaves a mark.
INSTANTIATE_TEST_SUITE_P(Modes, AfterABattle,
                         ::testing::Values(ModeCase{true, true, "DoneDungeon 2 3 1 1", false},
                                           ModeCase{true, false, "DoneDungeon 2 3 1 0", true},
                                           ModeCase{false, true, "RequestPVPEnd 1", false},
                                           ModeCase{false, false, "RequestPVPEnd 0", false}));

TEST_F(ZUGameControllerTest, ADungeonStartCancelsThePendingReturnToTheStage)
{
    Start({.stage = 8});
    GC().PrepareForPVP();
    Frames(2);
    Kill(GC().GetHero());
    Frames(3);
    ASSERT_EQ(GC().GetTypeIngame(), TYPE::STAGE);
    // Still inside the delay, so the return to the stage is pending when the dungeon is asked for.
    Seconds(0.2);
    GC().PrepareForDungeon(1, 0, 0);
    // AfterABattle sees the curtain start within about half a second of the end, so after 1.2 s in
    // all a return that was not cancelled would show.
    Seconds(1.0);
    EXPECT_FALSE(Floor().IsClosing()) << "no curtain over the dungeon battle";
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::DUNGEON);
    EXPECT_TRUE(GC().IsFighting());
}

TEST_F(ZUGameControllerTest, TheCurtainClosesInTwoSecondsAndTheRebuildWaitsOneFrame)
{
    Start({.stage = 5});
    // Kept for comparing addresses only. The object goes with the old battle, so it must not be
    // used through this pointer after the curtain has closed.
    engine::GameObject* oldRoot = GC().GetBattleRoot();
    Kill(GC().GetEnemyHero());
    Frames(2); // the portal dies, then the controller sees it
    ASSERT_TRUE(Floor().IsClosing());
    Frames(115); // 1.92 s
    EXPECT_TRUE(Floor().IsClosing());
    EXPECT_EQ(GC().GetBattleRoot(), oldRoot);
    // The curtain closes: the battle root goes, and for one frame nothing
    // is handed out.
    ASSERT_TRUE(h->run_until([this] { return GC().IsResetingForNewIngame(); }, 10));
    EXPECT_NE(GC().GetBattleRoot(), oldRoot);
    EXPECT_FALSE(GC().IsFighting());
    EXPECT_EQ(GC().ReuseEffect(), nullptr);
    EXPECT_EQ(GC().ReuseAbility(), nullptr);
    EXPECT_TRUE(GC().Get_AllAliveActors().empty());
    // Timers of the old battle must not outlive it, or they would fire into the new one.
    EXPECT_EQ(GC().GetTimerController()->GetLiveTimerCount(), 0u);
    Frames(1);
    EXPECT_FALSE(GC().IsResetingForNewIngame());
    EXPECT_TRUE(GC().IsFighting());
    // The pools serve again as soon as the rebuild is done, while the curtain is still opening.
    EXPECT_NE(GC().ReuseEffect(), nullptr);
    EXPECT_EQ(GC().GetAbilityId(), 1) << "ability ids start again in each battle";
    EXPECT_TRUE(Floor().IsOpening());
    // The opening must be over in about the same two seconds that the closing takes.
    Seconds(2.05);
    EXPECT_FALSE(Floor().IsOpening());
    EXPECT_FALSE(Floor().IsCurtainShown());
}

TEST_F(ZUGameControllerTest, AStageSkipHoldsTheClosedCurtainThreeSecondsMore)
{
    Start({.stage = 41});
    n.deck->buff._buffStageSkip = 100; // capped at 20 %; the draw below is scripted
    // The draw of 5 lies within the capped 20, so the skip hits. It must be queued before the
    // kill, because the victory is what draws.
    engine::rng().queue_int(5);
    Kill(GC().GetEnemyHero());
    Frames(3);
    // A skip moves two stages at once: 41 to 43 instead of 42.
    EXPECT_EQ(User().GetCurrentFloor(), 43);
    EXPECT_TRUE(Floor().IsStageSkip());
    EXPECT_EQ(n.shop->log.Count("ProvideSpeed5 600"), 0u) << "no free speed boost is drawn on a skip";
    Seconds(2.1);
    EXPECT_TRUE(Floor().IsShowingSkip());
    EXPECT_NE(Floor().SkipTitle().find("(<color=#851111FF>0%</color>)"), std::string::npos) << Floor().SkipTitle();
    // The curtain is shut but the panel holds back the rebuild, so the old battle has not been
    // reset yet.
    EXPECT_FALSE(GC().IsResetingForNewIngame());
    // About 4.95 s since the kill: two seconds of closing and three of holding end at 5 s.
    Seconds(2.8);
    EXPECT_TRUE(Floor().IsClosing()) << "still held";
    // Now about 5.25 s, past the hold and the one-frame rebuild.
    Seconds(0.3);
    EXPECT_FALSE(Floor().IsShowingSkip());
    EXPECT_TRUE(GC().IsFighting()) << "rebuilt after the panel";
}

TEST_F(ZUGameControllerTest, TwoRebuildsAskedInOneFrameBuildOneBattle)
{
    Start({.stage = 5});
    // Asks for a stage rebuild that has not run when the PVP request arrives. The two merge into
    // one rebuild, and the later request decides the mode.
    GC().LoadFloor();
    GC().PrepareForPVP();
    Frames(2);
    EXPECT_TRUE(GC().IsFighting());
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::PVP);
    EXPECT_EQ(GC().Get_AllAliveActors().size(), 2u) << "one pair of portals";
    // A third call would mean that both requests had built a battle.
    EXPECT_EQ(n.magic->log.Count("ClearMagics"), 2u) << "the first battle and the PVP one";
}

TEST_F(ZUGameControllerTest, TheCloseEventWaitsForStageMode)
{
    Start({.stage = 5});
    GC().PrepareForPVP();
    Frames(2);
    // Sets the curtain going during a PVP battle. The 2.5 s below let it close, and the close
    // event must leave this battle alone, since only a stage battle is rebuilt by it.
    Floor().DisplayNewFloor();
    Seconds(2.5);
    EXPECT_EQ(GC().GetTypeIngame(), TYPE::PVP);
    EXPECT_TRUE(GC().IsFighting()) << "the PVP battle was not rebuilt";
}

TEST_F(ZUGameControllerTest, RebirthClearsRaisesTheStage50LevelAndRestarts)
{
    Start({.stage = 120});
    auto& listener = engine::create_object("L").add_component<KeyListener>();
    // Registered before the rebirth, so the listener records each level change that the rebirth
    // announces.
    ZUValueChangeDetector::Instance()->Regist(ValueChangeKeys::LEV_REBIRTH, &listener);
    User().SetLevel_RebirthStage50(1);
    User().SetLastMaxStage(200);
    User().AddToken(TOKEN::GOLD, ZUDouble(5000));
    const int rebirths = User().GetArchievement_totalRebirth();
    // Capped at 30 %, taken of the last best stage, 200: the run restarts at 60. Uncapped, 45 %
    // would give 90.
    n.deck->buff._buffStageJump = 45; // counts as 30
    GC().Rebirth();
    EXPECT_EQ(User().GetLevel_RebirthStage50(), 2);
    EXPECT_EQ(listener.values, std::vector<int>{2});
    // The 5000 added above do not survive; the rebirth leaves 10.
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), 10.0);
    EXPECT_EQ(User().GetArchievement_totalRebirth(), rebirths + 1);
    EXPECT_EQ(User().GetCurrentFloor(), 60);
    // The best stage of the run restarts along with the floor instead of keeping its old value.
    EXPECT_EQ(User().GetMaxThisTimeStage(), 60);
    EXPECT_EQ(n.quest->log.Count("Clear"), 1u);
    EXPECT_EQ(n.deck->log.Count("Clear"), 1u);
    EXPECT_EQ(n.relic->log.Count("Clear"), 1u);
    EXPECT_EQ(n.tutorial->log.Count("ShowRebirth 1"), 1u);
    EXPECT_TRUE(Floor().IsClosing());

    // Without a stage-jump buff the run restarts at stage 1; no level gained.
    n.deck->buff._buffStageJump = 0;
    GC().Rebirth();
    // A jump of 0 % would mean stage 0, so the lower bound of 1 decides.
    EXPECT_EQ(User().GetCurrentFloor(), 1);
    // Still the one value from the first rebirth: an unchanged level is not announced.
    EXPECT_EQ(listener.values.size(), 1u);
    EXPECT_EQ(n.tutorial->log.Count("ShowRebirth 0"), 1u);
}

TEST_F(ZUGameControllerTest, SkippingStagesStopsTheBattleAndNeverGoesBelowOne)
{
    Start({.stage = 5});
    const int best = User().GetMaxThisTimeStage();
    GC().Test_SkipStage(10);
    EXPECT_FALSE(GC().IsFighting());
    EXPECT_EQ(User().GetCurrentFloor(), 15);
    // A skip is no stage reached: the run's best stage stays.
    EXPECT_EQ(User().GetMaxThisTimeStage(), best);
    EXPECT_LT(User().GetMaxThisTimeStage(), 15);
    EXPECT_TRUE(Floor().IsClosing());
    // 15 - 100 is -85, which is raised to stage 1.
    GC().Test_SkipStage(-100);
    EXPECT_EQ(User().GetCurrentFloor(), 1);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(ZUGameControllerTest, EffectsAndAbilitiesComeBackToTheirPoolsOnce)
{
    Start();
    ZUEffect* effect = GC().ReuseEffect();
    ZUAbility* ability = GC().ReuseAbility();
    ASSERT_TRUE(effect && ability);
    EXPECT_TRUE(effect->game_object().active_self());
    // Counted after the takes, so each element's first return must add exactly one.
    const size_t effects = GC().GetEffectPoolCount();
    const size_t abilities = GC().GetAbilityPoolCount();
    GC().TrashEffect(effect);
    // The second return must change nothing. An element held twice in the pool would later be
    // handed to two users at once.
    GC().TrashEffect(effect);
    GC().TrashAbility(ability);
    GC().TrashAbility(ability);
    EXPECT_EQ(GC().GetEffectPoolCount(), effects + 1);
    EXPECT_EQ(GC().GetAbilityPoolCount(), abilities + 1);
    EXPECT_FALSE(effect->game_object().active_self());

    // An empty pool is refilled on demand: 48 effects, 3 abilities.
    std::vector<ZUAbility*> out;
    while (GC().GetAbilityPoolCount() > 0)
        out.push_back(GC().ReuseAbility());
    // This take finds the pool empty and sets off the refill: 3 abilities are made and one is
    // handed out, which leaves the 2 checked next.
    ASSERT_NE(GC().ReuseAbility(), nullptr);
    EXPECT_EQ(GC().GetAbilityPoolCount(), size_t(ZUGameController::MORE_ABILITIES - 1));
    EXPECT_EQ(GC().GetAllObjectsRoot(), GC().GetBattleRoot());
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(ZUGameControllerTest, TheOwnSideTakesTheRelicLinksPercentagesAndTheStageEnemyNone)
{
    Start({.stage = 3});
    // Set after the start, so the controller has to ask the link at the time of the call. Three
    // different numbers also show up any mix-up of the fields.
    n.relic->specEffects = {40, 25, 10};
    const Formula::SpecEffects own = GC().GetSpecEffects(Defs::ZUALLY_TYPE::ALLIANCE, Defs::SPECIES::ELF, true);
    EXPECT_EQ(own.hp, 40);
    EXPECT_EQ(own.atk, 25);
    EXPECT_EQ(own.def, 10);
    // Same species and flag as above; only the side differs, so the zeros come from being the
    // enemy in a stage battle.
    const Formula::SpecEffects enemy = GC().GetSpecEffects(Defs::ZUALLY_TYPE::ENEMY, Defs::SPECIES::ELF, true);
    EXPECT_EQ(enemy.hp, 0);
    EXPECT_EQ(enemy.atk, 0);
    EXPECT_EQ(enemy.def, 0);
}

} // namespace
} // namespace battle_test
