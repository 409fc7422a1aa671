// The developer tools: currencies, stage skips, test spawns, and the panel
// that carries them only in developer runs.
#include <gtest/gtest.h>

#include "battle/debug/DeveloperPanel.h"
#include "battle/debug/TestSpawn.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "shell/debug/TestAddToken.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

// Both the prefix of every control the helpers below look up and, as a whole, the path the last
// test expects to find nothing at.
constexpr const char* PANEL = "IdleGameUI/MainScreen/BattleView/DeveloperPanel";

class DebugTools : public GameControllerFixture {
protected:
    void SetUp() override
    {
        // The developer tools have to be asked for here; the last test starts without them and
        // finds no panel. Stage 5 is the base for the skip test's arithmetic.
        Start({.stage = 5, .withBattleView = true, .developerTools = true});
        Frames(1);
    }
    // Only fills in the form; a balance moves when Press follows. The currency is the dropdown's
    // index: the tests below use 0 for DIAMOND, 1 for MEDAL and 7 for MATERIAL_4.
    void Pick(int currency, const std::string& amount)
    {
        h->get<engine::Dropdown>(std::string(PANEL) + "/Currency")->set_value(currency);
        h->get<engine::InputField>(std::string(PANEL) + "/Amount")->set_text(amount);
    }
    // Returns whether the click landed, not whether the action changed anything; a refused amount
    // still gives true.
    bool Press(const char* button) { return h->click(std::string(PANEL) + "/" + button); }
    double Balance(TOKEN t) { return User().GetToken(t).GetDouble(); }
};

TEST_F(DebugTools, AddAndSpendTheChosenCurrency)
{
    const double dia = Balance(TOKEN::DIAMOND);
    Pick(0, "50");
    ASSERT_TRUE(Press("BtnAdd")) << h->last_error();
    EXPECT_EQ(Balance(TOKEN::DIAMOND), dia + 50);

    const double mat = Balance(TOKEN::MATERIAL_4);
    Pick(7, "12");
    ASSERT_TRUE(Press("BtnAdd"));
    EXPECT_EQ(Balance(TOKEN::MATERIAL_4), mat + 12);

    // Has to exceed the balance left by the steps above, or the result would not be cut off at 0.
    Pick(0, "1000000");
    ASSERT_TRUE(Press("BtnSpend"));
    EXPECT_EQ(Balance(TOKEN::DIAMOND), 0.0) << "spending more than the balance leaves 0";

    // Trailing letters must void the whole entry: taking the leading 12 would raise the balance.
    // The empty text is checked against the same starting balance.
    Pick(1, "12x");
    const double medal = Balance(TOKEN::MEDAL);
    ASSERT_TRUE(Press("BtnAdd"));
    Pick(1, "");
    ASSERT_TRUE(Press("BtnAdd"));
    EXPECT_EQ(Balance(TOKEN::MEDAL), medal) << "not a whole number: nothing changes";
}

TEST_F(DebugTools, StageSkipsMoveTheStageAndRebuild)
{
    // 5 + 10 = 15. The skip ends the running fight and starts closing the floor at once; 2.2 s
    // later the next battle is already being fought.
    ASSERT_TRUE(Press("BtnSkip10"));
    EXPECT_EQ(User().GetCurrentFloor(), 15);
    EXPECT_FALSE(GC().IsFighting());
    EXPECT_TRUE(Floor().IsClosing());
    Seconds(2.2);
    EXPECT_TRUE(GC().IsFighting());
    // Twenty steps down from 15 would reach -5, so this also runs into the lower limit, stage 1.
    // No frames run between the presses, and their results are ignored.
    for (int i = 0; i < 20; ++i)
        Press("BtnSkip-1");
    EXPECT_EQ(User().GetCurrentFloor(), 1);
}

TEST_F(DebugTools, TestSpawnSendsOneMinionASecondAtRankThree)
{
    engine::GameObject& obj = engine::create_object("TestSpawn");
    // Kept inactive until its side and list are filled in, so the component does not start on an
    // empty list.
    obj.set_active(false);
    auto& spawn = obj.add_component<TestSpawn>();
    spawn._ally = Defs::ZUALLY_TYPE::ENEMY;
    spawn._testMinions = {{0, 1, 2}, {1, 3, 4}, {0, 5, 6}};
    obj.set_active(true);
    // Counted before the first spawn, so the three minions can be told from the actors already in
    // the battle.
    const size_t actors = GC().Get_AllAliveActors().size();
    Frames(2);
    ASSERT_EQ(GC().Get_AllAliveMinions().size(), 1u);
    // Two frames and 0.9 s stay short of a second, so there is still one minion; 0.2 s more passes
    // the first second, and another 1.0 s the next, giving three.
    Seconds(0.9);
    EXPECT_EQ(GC().Get_AllAliveMinions().size(), 1u);
    Seconds(0.2);
    EXPECT_EQ(GC().Get_AllAliveMinions().size(), 2u);
    Seconds(1.0);
    const std::vector<ZUBaseActor*> minions = GC().Get_AllAliveMinions();
    ASSERT_EQ(minions.size(), 3u);
    EXPECT_EQ(GC().Get_AllAliveActors().size(), actors + 3);
    for (ZUBaseActor* m : minions) {
        // The cast is unchecked: it relies on the fixture creating its minions as TestMinion.
        EXPECT_EQ(static_cast<TestMinion*>(m)->rank, TestSpawn::SPAWN_RANK);
        EXPECT_EQ(m->GetAllyIndex(), Defs::ZUALLY_TYPE::ENEMY);
        EXPECT_GE(m->GetID(), 10u);
    }
    // The second entry, {1, 3, 4}, carries kind 1, so the minions are expected in the order of the
    // list.
    EXPECT_EQ(minions[1]->GetIndex(), 1);
}

// Uses the base fixture directly, because the SetUp of DebugTools would already have started a
// battle with the tools on.
TEST_F(GameControllerFixture, ThePanelIsOnlyThereWhenAskedFor)
{
    Start({.withBattleView = true});
    Frames(1);
    EXPECT_EQ(engine::find_path(PANEL), nullptr);
}

} // namespace
} // namespace battle_test
