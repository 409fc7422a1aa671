// Every skeleton the data and the battle name has a timing table with the
// animations the battle plays and the events its hits land on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DisplayBar.h"
#include "battle/ZUMinion.h"
#include "battle/ZUMinionTemplates.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/testing/TestHarness.h"

namespace {

class AnimTablesTest : public ::testing::Test {
protected:
    // The harness is built in the initialiser list because both template registrations need its
    // app's resources. The data manager is a shared instance, so it is reset here and again in the
    // destructor to keep one test's data from reaching the next.
    AnimTablesTest() : h({}, ZU_TEST_CONTENT_DIR)
    {
        ZUDataManager::ResetInstance();
        DisplayBar::RegisterTemplate(h.app().resources());
        ZUMinionTemplates::RegisterTemplates(h.app().resources());
    }
    ~AnimTablesTest() override { ZUDataManager::ResetInstance(); }

    // The table, with each named animation present with the loop flag given
    // and each event inside (0, duration].
    static void ExpectPlays(const std::string& skeleton,
                            const std::vector<std::tuple<std::string, bool, std::string>>& plays)
    {
        SCOPED_TRACE(skeleton);
        auto table = engine::SkeletonDataCache::instance().get(skeleton);
        // A failed ASSERT leaves only this helper, not the test that called it. A missing table or
        // animation therefore ends the checks for one skeleton, and the caller's loop goes on to
        // the next.
        ASSERT_TRUE(table) << "no table anim/" << skeleton << ".json";
        EXPECT_TRUE(table->find_bone("hp")) << "the HP bar needs the bone \"hp\"";
        // Each entry holds the animation's name, its expected loop flag and the event it must
        // carry.
        for (const auto& [name, loop, event] : plays) {
            const engine::AnimationData* a = table->find_animation(name);
            ASSERT_TRUE(a) << name;
            EXPECT_EQ(a->loop, loop) << name;
            EXPECT_GT(a->duration, 0.0f) << name;
            // Every event of the animation is checked, not just the required one. With a duration
            // of 0.8, an event at 0.8 passes and one at 0 fails.
            for (const engine::AnimationEvent& e : a->events) {
                EXPECT_GT(e.time, 0.0f) << name << " " << e.name;
                EXPECT_LE(e.time, a->duration) << name << " " << e.name;
            }
            // An empty event name means that no particular event is required, as for "idle" and
            // "die".
            if (!event.empty()) {
                const bool has = std::any_of(a->events.begin(), a->events.end(),
                                             [&](const engine::AnimationEvent& e) { return e.name == event; });
                EXPECT_TRUE(has) << name << " needs the event " << event;
            }
        }
    }

    engine::testing::TestHarness h;
};

TEST_F(AnimTablesTest, EveryMinionOfTheDataHasATemplateAndATableWithWhatItPlays)
{
    ZUDataManager& dm = ZUDataManager::Instance();
    ASSERT_TRUE(dm.IsLoaded()) << dm.GetLoadError();
    const int count = dm.GetTotalMinionCount();
    // The number of templates is a constant while the rows come from the data, so adding a minion
    // to one without the other fails here.
    EXPECT_EQ(count, ZUMinionTemplates::COUNT_MINIONS);
    for (int index = 0; index < count; ++index) {
        const ZU_DB::MinionParam* row = &dm.GetMinionInfo(index);
        const std::string path = ZUMinionTemplates::PathOf(index);
        EXPECT_TRUE(h.app().resources().has(path)) << path;
        std::vector<std::tuple<std::string, bool, std::string>> plays = {
            {"idle", true, ""}, {"mv", true, ""}, {"attack", false, "atk"}, {"die", false, ""}};
        // A skill index of 0 means that the minion has no such skill, and the two are judged
        // separately. A row with SkillIndex 0 and Skill2Index 7 must have "skill_2" with "sk2" but
        // needs no "skill_1".
        if (row->SkillIndex() != 0)
            plays.emplace_back("skill_1", false, "sk1");
        if (row->Skill2Index() != 0)
            plays.emplace_back("skill_2", false, "sk2");
        ExpectPlays(path, plays);
    }
}

TEST_F(AnimTablesTest, TowersAndBossPortalsHaveTheirTables)
{
    // The list is the same as a minion's without "mv", which is not asked of towers and boss
    // portals.
    for (const char* name : {"towers/tower_magic", "towers/tower_cannon", "towers/tower_barrack_3",
                             "towers/tower_barrack_1", "ingame/PortalEnemyBoss50", "ingame/PortalEnemyBoss100"})
        ExpectPlays(name, {{"idle", true, ""}, {"attack", false, "atk"}, {"die", false, ""}});
}

TEST_F(AnimTablesTest, AMinionMadeFromItsTemplateReadsItsBonesAndData)
{
    ZUDataManager& dm = ZUDataManager::Instance();
    ASSERT_TRUE(dm.IsLoaded()) << dm.GetLoadError();
    h.build([] {});
    const int index = 5;
    engine::GameObject* go = h.app().resources().instantiate(ZUMinionTemplates::PathOf(index));
    ASSERT_TRUE(go);
    ZUMinion* m = go->get<ZUMinion>();
    ASSERT_TRUE(m);
    // The instance gets its index only here, and the rank and ranger flag are then compared with
    // the data row of that same index.
    m->InitMinionInfo(index);
    EXPECT_EQ(m->GetIndex(), index);
    EXPECT_EQ(m->GetRank(), dm.GetMinionInfo(index).Rank());
    EXPECT_EQ(m->IsRanger(), dm.GetMinionInfo(index).IsRanger() != 0);
    ASSERT_TRUE(m->GetSkeleton());
    auto bone = m->GetSkeleton()->find_bone("hp");
    ASSERT_TRUE(bone);
    // The HP bar's place must equal the coordinates of the bone "hp" exactly, which is why
    // ExpectPlays asks every table for that bone.
    EXPECT_EQ(m->GetLocalPos_HpBar(), (Vector2{bone->x, bone->y}));
    EXPECT_FALSE(h.log_contains("no bone"));
}

} // namespace
