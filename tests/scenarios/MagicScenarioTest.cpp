// The player's magic in the whole game: a new player's spawn spell sends its
// minions into the running battle, and its cooldown goes into the save and
// goes on from there at the next start.
#include "tests/scenarios/StartupFixture.h"

#include <algorithm>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "data/ZUDataManager.h"
#include "weapons/ZUMagicController.h"

namespace scenarios {
namespace {

class MagicScenario : public StartupFixture {
protected:
    // A run of the game into a fighting battle.
    void Play(bool firstRun)
    {
        Launch();
        H().app().service<ZUBattleSettings>().seed = 7;
        int p2 = 0;
        ASSERT_TRUE(ZUDataManager::Instance().GetParamFromLev(0, 0, spawnIndex, spawnCount, p2));
        if (firstRun)
            WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        ASSERT_TRUE(H().run_until([] { return ZUGameController::Instance()->IsFighting(); }, 600));
        ASSERT_NE(ZUMagicController::Find(), nullptr);
    }
    ZUMagicController& Magic() { return *ZUMagicController::Find(); }
    int spawnIndex = 0;
    int spawnCount = 0;
    static int Allies()
    {
        const auto alive = ZUGameController::Instance()->Get_AllAliveMinions();
        return static_cast<int>(std::count_if(alive.begin(), alive.end(), [](ZUBaseActor* a) { return a->IsAlliance(); }));
    }
};

TEST_F(MagicScenario, TheSpawnSpellJoinsTheBattleAndItsCooldownOutlivesTheRun)
{
    Play(true);
    const int before = Allies();
    ASSERT_TRUE(Magic().ClickMagicButton(0));
    EXPECT_EQ(Allies(), before + spawnCount);

    H().advance(10.0);
    const int left = Magic().GetDegreeTime(0);
    EXPECT_NEAR(left, 80, 1);
    ASSERT_TRUE(ZULocalUser::Instance().SaveMB());

    // The next start: the cooldown goes on from where it was saved.
    Play(false);
    EXPECT_TRUE(Magic().IsCoolingDown(0));
    EXPECT_NEAR(Magic().GetDegreeRemain(0), left, 1.0);
    EXPECT_TRUE(Magic().IsOnDeck(0));
    EXPECT_TRUE(Magic().IsOpened(0));
}

} // namespace
} // namespace scenarios
