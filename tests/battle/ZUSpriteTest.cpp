/*
 * Checks how a sprite faces left or right through the sign of its x scale, and how a minion's
 * sprite passes animation events on to the minion above it. The events arrive by name through the
 * method tables, so the target records which of its own methods were run.
 */
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "BattleFixture.h"
#include "battle/ZUMinionSprite.h"
#include "engine/MethodTable.h"

namespace {

// Stands for the minion: counts the relayed calls.
class RelayTarget : public TestActor {
public:
    std::vector<std::string> runs;
    void Run_Attack() { runs.push_back("Run_Attack"); }
    void Run_Skill() { runs.push_back("Run_Skill"); }
    const engine::MethodTable* method_table() const override
    {
        // Chained to the base table, so the names known to TestActor still resolve. As a local
        // static it is built once, on the first call.
        static const engine::MethodTable t(TestActor::method_table(), {{"Run_Attack", &RelayTarget::Run_Attack},
                                                                       {"Run_Skill", &RelayTarget::Run_Skill}});
        return &t;
    }
};

TEST(ZUSpriteTest, FacingKeepsTheOtherScales)
{
    engine::testing::TestHarness h;
    auto& go = engine::create_object("hero");
    // Three different sizes, so that a flip touching y or z, or resetting x to a fixed value on
    // the wrong axis, would show.
    go.set_local_scale({1, 2, 3});
    auto& sprite = go.add_component<ZUSprite>();
    EXPECT_TRUE(sprite.IsRight());
    sprite.SetLeft();
    EXPECT_FALSE(sprite.IsRight());
    EXPECT_EQ(go.local_scale(), (engine::Vec3{-1, 2, 3}));
    sprite.SetRight();
    EXPECT_EQ(go.local_scale(), (engine::Vec3{1, 2, 3}));
}

TEST(ZUSpriteTest, MinionSpriteRelaysAnimationEventsToItsMinion)
{
    engine::testing::TestHarness h;
    RelayTarget* minion = nullptr;
    ZUMinionSprite* sprite = nullptr;
    h.build([&] {
        auto& root = engine::create_object("minion");
        minion = &root.add_component<RelayTarget>();
        sprite = &engine::create_object("sprite", &root).add_component<ZUMinionSprite>();
    });
    // The sprite finds its minion through the parent object; no case code links the two.
    ASSERT_EQ(sprite->GetScript(), minion);
    for (const char* event : {"Delegate_range", "Delegate_attack", "Delegate_skill0", "Delegate_skill1"})
        EXPECT_TRUE(engine::send(&sprite->game_object(), event)) << event;
    // Four events are accepted but only three runs follow: range and attack together give one
    // Run_Attack, and each skill event gives one Run_Skill.
    EXPECT_EQ(minion->runs, (std::vector<std::string>{"Run_Attack", "Run_Skill", "Run_Skill"}));
}

} // namespace
