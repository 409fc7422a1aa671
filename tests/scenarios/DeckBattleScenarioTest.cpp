// A new player's first battle through the real start-up: the starting deck
// sends its minions, they beat stage 1 within a bounded game time, and after
// a restart the save holds stage 2.
#include <gtest/gtest.h>

#include <set>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

class DeckBattleScenario : public StartupFixture {
protected:
    static constexpr int FPS = 60;
    // Time the first stage may take, curtain included.
    static constexpr double STAGE_1_LIMIT_SECONDS = 90.0;

    void Enter(bool newPlayer)
    {
        Launch();
        H().app().service<ZUBattleSettings>().seed = 7;
        if (newPlayer)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
    }
    int SavedFloor()
    {
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(H().app().prefs().get_string("dat100"));
        const FB_ZU_SAVE::Save* save = checked.save();
        return save && save->user() ? save->user()->currentFloor() : -1;
    }
};

TEST_F(DeckBattleScenario, TheStartingDeckWinsStageOneAndTheSaveHoldsStageTwo)
{
    Enter(true);
    ZULocalUser& user = ZULocalUser::Instance();
    ASSERT_EQ(user.GetCurrentFloor(), 1);
    std::multiset<int32_t> deck;
    for (const ZUMinionData& m : user.GetLoadedMinionData())
        if (m._isOnDeck)
            deck.insert(m._index);
    ASSERT_FALSE(deck.empty());

    ZUGameController& gc = *ZUGameController::Instance();
    int frames = 0;
    const bool won = H().run_until(
        [&] {
            ++frames;
            return gc.BattleLog().Count(ZUBattleLog::Kind::VICTORY) > 0 ||
                   gc.BattleLog().Count(ZUBattleLog::Kind::DEFEAT) > 0;
        },
        static_cast<int>(STAGE_1_LIMIT_SECONDS * FPS));
    ASSERT_TRUE(won) << "no result within " << STAGE_1_LIMIT_SECONDS << " s\n" << gc.BattleLog().ToText();
    EXPECT_EQ(gc.BattleLog().Count(ZUBattleLog::Kind::DEFEAT), 0u) << gc.BattleLog().ToText();
    // Not over at once: the deck's minions walked up and fought for it.
    EXPECT_GT(frames, 10 * FPS);

    // Every minion of the deck took the field on the player's side.
    std::multiset<int32_t> ownSpawns;
    for (const auto& r : gc.BattleLog().Records())
        // (the own portal spawns with id 0, deck minions with their item ids)
        if (r.kind == ZUBattleLog::Kind::SPAWN && r.side == static_cast<int32_t>(Defs::ZUALLY_TYPE::ALLIANCE) &&
            r.id != 0)
            ownSpawns.insert(r.index);
    for (int32_t kind : deck)
        EXPECT_TRUE(ownSpawns.count(kind)) << "deck minion " << kind << " never spawned";

    ASSERT_TRUE(H().run_until([&] { return user.GetCurrentFloor() == 2; }, 5 * FPS));
    EXPECT_EQ(SavedFloor(), 2);

    Enter(false);
    EXPECT_EQ(ZULocalUser::Instance().GetCurrentFloor(), 2);
}

} // namespace
} // namespace scenarios
