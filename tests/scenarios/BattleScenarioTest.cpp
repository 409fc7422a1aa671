// Whole-game runs of the battle: a returning player keeps account, stage and
// gold; a stage battle with a scripted deck goes from the spawn to the next
// stage and back, with the stage counter and the save following; the same
// seed gives the same battle logs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "engine/testing/TempDir.h"
#include "shell/GameControllers.h"
#include "tests/battle/TestMinion.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

// A deck of three minions that recalls them as the deck does (each one about
// 2 s plus 1 or 2 s per place in the line after the battle starts, again
// 16 to 19 s after it falls). On odd stages they fight for the player; on
// even stages the deck plays the other side, so the battle is lost.
class ScriptedDeck : public engine::Component, public DeckLinkRecorder {
public:
    static constexpr int DECK_SIZE = 3;

    void StartRecallMinions() override
    {
        ZUGameController* gc = ZUGameController::Instance();
        int t = 0;
        for (uint32_t id = 1; id <= DECK_SIZE; ++id) {
            gc->AddServantToPool(0);
            ReserveRecallMinion(id, t + 2);
            t += engine::rng().range_int(1, 3);
        }
    }
    bool ReserveRecallMinion(uint32_t minionId, int interval) override
    {
        ZUGameController* gc = ZUGameController::Instance();
        if (!gc->IsPreparing() || minionId < 1 || minionId > DECK_SIZE)
            return false;
        engine::Ref<engine::GameObject> self(&game_object());
        gc->Stop_Timer(self, "RecallMinion", engine::Value(static_cast<int64_t>(minionId)));
        const float wait = std::max(0.1f, static_cast<float>(engine::rng().range_int(interval - 2, interval + 2)));
        gc->Start_Timer(self, "RecallMinion", wait, false, engine::Value(static_cast<int64_t>(minionId)));
        return true;
    }
    void RecallMinion(uint32_t minionId) override
    {
        ZUGameController* gc = ZUGameController::Instance();
        if (!gc->IsPreparing())
            return;
        const bool forPlayer = ZULocalUser::Instance().GetCurrentFloor() % 2 == 1;
        const Defs::ZUALLY_TYPE side = forPlayer ? Defs::ZUALLY_TYPE::ALLIANCE : Defs::ZUALLY_TYPE::ENEMY;
        auto* m = static_cast<TestMinion*>(
            gc->SpawnMinion(side, ZUMinionData(minionId, 0, 0, 0, 0, true), false, 0, nullptr, false));
        if (!m)
            return;
        ZUBaseActor* target = forPlayer ? gc->GetEnemyHero() : gc->GetHero();
        m->speed = 250.0f;
        m->strikeDamage = static_cast<int>(target->Get_Hp().GetDouble() / 5.0) + 1;
        ++spawned;
    }
    void CallRecall(int64_t id) { RecallMinion(static_cast<uint32_t>(id)); }

    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(Component::method_table(),
                                               {{"RecallMinion", &ScriptedDeck::CallRecall}});
        return &table;
    }

    int spawned = 0;
};

class BattleScenario : public StartupFixture {
protected:
    // A run of the game on the test's data folder with the scripted deck,
    // into the main scene with the "start" reply handled.
    void Play(std::optional<uint64_t> seed = 1, const std::filesystem::path& folder = {})
    {
        Launch(nullptr, folder);
        H().app().service<ZUBattleSettings>().seed = seed;
        TestMinion::RegisterTemplate(H().app().resources(), 0);
        // The scripted deck stands in for the player's deck.
        H().app().service<GameControllers>().Add([](engine::GameObject& gc) {
            if (engine::GameObject* realDeck = gc.find_child("DeckController"))
                engine::destroy(realDeck);
            engine::create_object("DeckController", &gc).add_component<ScriptedDeck>();
        });
        // A returning player sees no intro.
        for (int page = 1; page <= 4; ++page)
            if (H().active(IntroPath(page))) {
                ASSERT_TRUE(H().click(IntroPath(page) + "/BtnNext")) << H().last_error();
                H().step();
            }
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    }
    ZUGameController& GC() { return *ZUGameController::Instance(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    int SavedFloor()
    {
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(H().app().prefs().get_string("dat100"));
        const FB_ZU_SAVE::Save* save = checked.save();
        return save && save->user() ? save->user()->currentFloor() : -1;
    }
    bool RunUntilStage(int stage, double seconds)
    {
        return H().run_until([&] { return User().GetCurrentFloor() == stage; }, static_cast<int>(seconds * 60));
    }
};

TEST_F(BattleScenario, AReturningPlayerKeepsAccountStageAndGold)
{
    Play();
    const std::string uid = User().GetUserId();
    ASSERT_FALSE(uid.empty());
    // The first battle is won: the stage moves and the game saves by itself.
    ASSERT_TRUE(RunUntilStage(2, 60)) << "stage " << User().GetCurrentFloor();
    const double gold = User().GetToken(TOKEN::GOLD).GetDouble();
    EXPECT_EQ(SavedFloor(), 2);

    Play();
    EXPECT_EQ(User().GetUserId(), uid);
    EXPECT_EQ(User().GetCurrentFloor(), 2);
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), gold);
}

TEST_F(BattleScenario, AStageBattleGoesToTheNextStageAndBackWithTheSave)
{
    Play();
    auto* deck = engine::find_first<ScriptedDeck>();
    ASSERT_NE(deck, nullptr);
    ASSERT_EQ(User().GetCurrentFloor(), 1);
    ASSERT_TRUE(RunUntilStage(2, 60));
    EXPECT_GE(deck->spawned, 1);
    EXPECT_EQ(User().GetMaxThisTimeStage(), 2);
    EXPECT_EQ(SavedFloor(), 2);
    ASSERT_EQ(GC().GetPastBattleHashes().size(), 0u) << "the won battle's log is still the current one";
    const ZUBattleLog& won = GC().BattleLog();
    EXPECT_EQ(won.Count(ZUBattleLog::Kind::VICTORY), 1u);
    EXPECT_GE(won.Count(ZUBattleLog::Kind::SPAWN), 3u) << won.ToText();
    EXPECT_GE(won.Count(ZUBattleLog::Kind::DAMAGE), 5u);

    // Stage 2: the deck plays the other side and the portal falls.
    ASSERT_TRUE(RunUntilStage(1, 90)) << "stage " << User().GetCurrentFloor();
    EXPECT_EQ(User().GetMaxThisTimeStage(), 2);
    EXPECT_EQ(SavedFloor(), 1);
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 1u);
    // The curtain closes over the lost battle and the stage-1 battle is built.
    ASSERT_TRUE(H().run_until([this] { return GC().IsFighting(); }, 5 * 60));
    EXPECT_EQ(GC().GetPastBattleHashes().size(), 2u);
}

TEST_F(BattleScenario, TheSameSeedGivesTheSameBattleLogs)
{
    std::vector<std::vector<uint64_t>> runs;
    engine::testing::TempDir devices[3];
    const uint64_t seeds[3] = {42, 42, 43};
    for (int run = 0; run < 3; ++run) {
        Play(seeds[run], devices[run].path());
        H().advance(40.0);
        runs.push_back(GC().GetPastBattleHashes());
        runs.back().push_back(GC().BattleLog().Hash());
    }
    ASSERT_GE(runs[0].size(), 2u) << "a battle was finished";
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0], runs[2]) << "the seed decides the spawn places";
}

} // namespace
} // namespace scenarios
