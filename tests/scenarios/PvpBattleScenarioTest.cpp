// A PVP battle in the real game against the in-process backend: the league
// entered and an opponent matched through the server, the opponent's deck
// given two spells, the start under the loading curtain, the opponent's
// spells cast on their random delays (and held back while silenced), the
// battle's time limit and the curtain's timing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "StartupFixture.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "engine/Objects.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/ZULoadingPVP.h"
#include "shell/PopupManager.h"
#include "state/ZUUpgradeController.h"
#include "weapons/ZUMagicController.h"

namespace scenarios {
namespace {

constexpr const char* INGAME = "IdleGameUI/MainScreen/BattleView/PvpIngame";
constexpr const char* CURTAIN = "IdleGameUI/MainScreen/BattleView/PvpLoading";
constexpr const char* MAIN = "IdleGameUI/MainScreen/Pvp/Main";
constexpr double FRAME = 1.0 / 60.0;
// The timer table notices a finished timer at its next 0.3 s poll.
constexpr double POLL_SLACK = 0.35;

class PvpBattleScenario : public StartupFixture {
protected:
    void SetUp() override
    {
        Launch();
        H().app().service<ZUBattleSettings>().seed = 5;
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(Idle());
    }
    ZUPVPController& Pvp() { return *ZUPVPController::Find(); }
    ZUGameController& Battle() { return *ZUGameController::Instance(); }
    ZUUpgradeController& Timers() { return *Pvp().game_object().get<ZUUpgradeController>(); }
    bool Idle()
    {
        return H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }, 600);
    }
    bool FightingPvp() { return Battle().IsFighting() && Battle().GetTypeIngame() == TYPE_INGAME::PVP; }
    static std::string Spell(int i) { return std::string(INGAME) + "/EnemyMagics/MagicButtons/BtnMagic" + std::to_string(i); }
    bool Cast(int i) { return H().active(Spell(i) + "/Gray"); }

    // Entered and matched through the server; the held opponent then carries
    // `magics`, and the battle is started.
    void MatchAndStart(const std::string& magics, const std::function<void()>& atReply = {})
    {
        Pvp().RequestPVPEnter();
        ASSERT_TRUE(Idle());
        ASSERT_TRUE(Pvp().IsSetPvpInfo());
        ASSERT_TRUE(H().active(MAIN));
        Pvp().RequestPVPMatch(false);
        ASSERT_TRUE(Idle());
        ASSERT_TRUE(Pvp().IsAlreadyMatched());
        Pvp().ResponsePVPMatch(Pvp().GetLastEnemyUid(), Pvp().GetLastEnemyName(), Pvp().GetLastEnemyGround(),
                               Pvp().GetLastEnemyRating(), 20, -15, "[0:1]", "[]", magics, 7200, 1, 0, 0, 0, 0, 0,
                               0, 0, 0, 0, "00");
        Pvp().RequestPVPStart();
        ASSERT_TRUE(H().active(CURTAIN));
        ASSERT_TRUE(Idle());
        ASSERT_FALSE(Pvp().IsStarting());
        if (atReply)
            atReply();
        ASSERT_TRUE(H().run_until([this] { return FightingPvp(); }, 300));
        ASSERT_TRUE(H().run_until([this] { return !H().active(CURTAIN); }, 60));
        ASSERT_TRUE(H().active(INGAME));
    }
    // Frames until `done` or `seconds` of game time; the time it took.
    double Until(const std::function<bool()>& done, double seconds)
    {
        double t = 0.0;
        while (!done() && t < seconds) {
            H().step(FRAME);
            t += FRAME;
        }
        return t;
    }
};

TEST_F(PvpBattleScenario, EachOpponentSpellIsCastOnceInDeckOrderWithinItsDelay)
{
    MatchAndStart("[1:0,2:0]");
    EXPECT_TRUE(H().active(Spell(0)));
    EXPECT_TRUE(H().active(Spell(1)));
    EXPECT_FALSE(H().active(Spell(2)));
    // The first delay ran from the start reply, partly under the curtain.
    const double first = Until([this] { return Cast(0); }, 10.0);
    ASSERT_TRUE(Cast(0)) << "first spell after " << first << " s";
    EXPECT_FALSE(Cast(1));
    EXPECT_LE(first, ZUPVPController::TIME_MAX_SPAWN_MAGIC + POLL_SLACK);
    ASSERT_TRUE(FightingPvp()) << "the battle ended before the spells";
    const double second = Until([this] { return Cast(1); }, 10.0);
    ASSERT_TRUE(Cast(1));
    EXPECT_GE(second, ZUPVPController::TIME_MIN_SPAWN_MAGIC - FRAME);
    EXPECT_LE(second, ZUPVPController::TIME_MAX_SPAWN_MAGIC + POLL_SLACK);
    // Both cast: no further spell is due.
    EXPECT_FALSE(Timers().IsExist(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN));
    EXPECT_NE(ZUMagicController::Find()->GetSpell(1, true), nullptr);
    EXPECT_NE(ZUMagicController::Find()->GetSpell(2, true), nullptr);
}

TEST_F(PvpBattleScenario, ASpellDueWhileTheBattleIsBuiltWaitsForTheFight)
{
    // The first spell comes due under the curtain, before the battle fights.
    MatchAndStart("[1:0]", [this] {
        ASSERT_NE(Battle().GetTypeIngame(), TYPE_INGAME::PVP);
        Timers().ForceClear(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN);
        Timers().StartUpgradeWithRemainTime(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN, 0.05, false);
    });
    const double after = Until([this] { return Cast(0); }, 2.0);
    EXPECT_TRUE(Cast(0)) << "the spell was lost";
    EXPECT_LE(after, ZUPVPController::TIME_SILENCED_RETRY + POLL_SLACK);
    EXPECT_NE(ZUMagicController::Find()->GetSpell(1, true), nullptr);
}

TEST_F(PvpBattleScenario, ASilencedOpponentHoldsItsSpellsUntilTheSilenceEnds)
{
    MatchAndStart("[1:0,2:0]");
    ZUMagicController& magic = *ZUMagicController::Find();
    const std::array<bool, 2> before{Cast(0), Cast(1)};
    magic.SetSilenceMagic(Defs::ZUALLY_TYPE::ALLIANCE, 12.0f);
    H().step(FRAME);
    EXPECT_TRUE(H().active(Spell(0) + "/Silent"));
    EXPECT_TRUE(H().active(Spell(1) + "/Silent"));
    EXPECT_FALSE(H().active(Spell(2) + "/Silent"));
    Until([] { return false; }, 11.5);
    ASSERT_TRUE(FightingPvp()) << "the battle ended during the silence";
    EXPECT_EQ(Cast(0), before[0]);
    EXPECT_EQ(Cast(1), before[1]);
    // The waiting spell goes soon after the silence; the next one follows.
    Until([&] { return !magic.IsSilentEnemy(); }, 2.0);
    EXPECT_FALSE(H().active(Spell(0) + "/Silent"));
    const double first = Until([this] { return Cast(0); }, 2.0);
    EXPECT_TRUE(Cast(0)) << first;
    Until([this] { return Cast(1); }, ZUPVPController::TIME_MAX_SPAWN_MAGIC + 1.0);
    EXPECT_TRUE(Cast(1));
}

TEST_F(PvpBattleScenario, TheTimeLimitLosesTheBattle)
{
    MatchAndStart("[]");
    // No spell: no spell timer, no button.
    EXPECT_FALSE(Timers().IsExist(ZUPVPController::INDEX_ENEMY_MAGIC_SPAWN));
    EXPECT_FALSE(H().active(Spell(0)));
    EXPECT_NEAR(Timers().GetRemainTime(ZUPVPController::INDEX_ING_TIME), Defs::TIME_PVP_ING, 2.0);
    // The limit, brought forward.
    Timers().ForceClear(ZUPVPController::INDEX_ING_TIME);
    Timers().StartUpgradeWithRemainTime(ZUPVPController::INDEX_ING_TIME, 1.0, false);
    const size_t defeats = Battle().BattleLog().Count(ZUBattleLog::Kind::DEFEAT);
    Until([this] { return !FightingPvp(); }, 2.0);
    ASSERT_FALSE(Battle().IsFighting() && Battle().GetTypeIngame() == TYPE_INGAME::PVP);
    EXPECT_EQ(Battle().BattleLog().Count(ZUBattleLog::Kind::DEFEAT), defeats + 1);
    EXPECT_TRUE(H().active(MAIN));
    EXPECT_FALSE(H().active(INGAME));
    ASSERT_TRUE(Idle());
    EXPECT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DEFEATED_PVP), nullptr);
    EXPECT_FALSE(ZULocalUser::Instance().GetTemporarilyPvpVictory());
}

TEST_F(PvpBattleScenario, TheCurtainSwitchesTheBattleNoSoonerThanASecondAfterItRose)
{
    ZULoadingPVP& curtain = *H().get<ZULoadingPVP>(CURTAIN);
    struct Case {
        double replyAfter, switchAfterReply;
    };
    // A reply within the first second waits half a second; a later one switches at once.
    for (const Case c : {Case{0.2, 0.5}, Case{1.1, 0.0}}) {
        SCOPED_TRACE(c.replyAfter);
        ASSERT_TRUE(H().run_until([this] { return Battle().GetTypeIngame() == TYPE_INGAME::STAGE && Battle().IsFighting(); }, 600));
        curtain.Show();
        Until([] { return false; }, c.replyAfter);
        Pvp().ResponsePVPStart(3, 0, 7200, 1, 1);
        const double switched = Until([this] { return Battle().GetTypeIngame() == TYPE_INGAME::PVP; }, 2.0);
        EXPECT_NEAR(switched, c.switchAfterReply, 2 * FRAME);
        EXPECT_TRUE(H().active(CURTAIN));
        const double hidden = Until([this] { return !H().active(CURTAIN); }, 2.0);
        EXPECT_NEAR(hidden, ZULoadingPVP::TIME_CLOSING, 2 * FRAME);
        // Back to the stage for the next case.
        ASSERT_TRUE(H().run_until([this] { return FightingPvp(); }, 300));
        Battle().Defeat_Battle();
        ASSERT_TRUE(Idle());
        while (PopupManager::Instance()->IsPopup())
            PopupManager::Instance()->CloseLastPopup();
    }
}

} // namespace
} // namespace scenarios
