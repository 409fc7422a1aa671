// A fight of arrows, misses, poison and volleys logs the same events for the
// same seed and frame time, and other events for another seed.
#include "ArrowFixture.h"

#include "weapons/ZUArrowMulti.h"

namespace {

using Defs::ZUALLY_TYPE;

uint64_t Fight(uint64_t seed)
{
    engine::AppConfig config;
    config.seed = seed;
    engine::testing::TestHarness h(config, ZU_TEST_CONTENT_DIR);
    DisplayBar::RegisterTemplate(h.app().resources());
    ZUWeaponTemplates::Register(h.app().resources());
    engine::json::Json miss = *engine::json::parse(R"({"class": "ZUArrow", "sprite": "a", "fields":
        {"m_isRolling": false, "m_decalGround": "g", "_isMiss": true, "_isMissRadius": 30}})");
    engine::json::Json multi = *engine::json::parse(R"({"class": "ZUArrowMulti", "sprite": ""})");
    h.app().resources().add("skill/skill_910", [miss](engine::GameObject* p) { return ZUWeaponTemplates::Build(miss, p, "miss"); });
    h.app().resources().add("skill/skill_911", [multi](engine::GameObject* p) { return ZUWeaponTemplates::Build(multi, p, "multi"); });

    FakeHost* host = nullptr;
    TestOwner* owner = nullptr;
    PlainActor* shooter = nullptr;
    std::vector<TestMinion*> foes;
    h.build([&] {
        auto& battle = engine::create_object("Battle");
        host = &battle.add_component<FakeHost>();
        host->Fill();
        owner = &engine::create_object("Owner", &battle).add_component<TestOwner>();
        auto place = [&](auto& actor, ZUALLY_TYPE side, Vector2 pos) {
            actor.SetHost(host);
            actor.InitActorInfo();
            actor.Place(pos, pos);
            actor.Spawn(side, 100000);
        };
        shooter = &engine::create_object("shooter", host->root.get()).add_component<PlainActor>();
        place(*shooter, ZUALLY_TYPE::ALLIANCE, {0, 0});
        shooter->SetReach(2000.0f);
        for (int i = 0; i < 4; ++i) {
            auto* m = &engine::create_object("foe" + std::to_string(i), host->root.get()).add_component<TestMinion>();
            place(*m, ZUALLY_TYPE::ENEMY, {250.0f + 40.0f * i, -30.0f + 20.0f * i});
            host->minions.emplace_back(m);
            foes.push_back(m);
        }
    });
    h.step();
    const int kinds[] = {1, 6, 7, 910, 911};
    for (int shot = 0; shot < 60; ++shot) {
        TestMinion* target = foes[static_cast<size_t>(shot) % foes.size()];
        owner->Fire(host, kinds[shot % 5], target, shooter, {0, 40}, 50 + shot);
        h.advance(0.2);
    }
    h.advance(3.0);
    // Arc heights, the stun arrows' victims and the misses are drawn.
    EXPECT_GT(host->log.Count(ZUBattleLog::Kind::DAMAGE), 40u);
    return host->log.Hash();
}

TEST(WeaponDeterminism, TheSameSeedGivesTheSameLogAndAnotherSeedAnother)
{
    uint64_t first = Fight(7);
    // Committed: Debug and Release builds must log this fight alike; a change
    // of the weapons' rules or the log's records changes it knowingly.
    EXPECT_EQ(first, 4477464216251359856ULL);
    EXPECT_EQ(first, Fight(7));
    EXPECT_NE(first, Fight(8));
}

} // namespace
