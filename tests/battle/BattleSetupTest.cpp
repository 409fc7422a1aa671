// Building one battle: the map for the mode and stage, the leaders, the
// towers by stage, the treasure box, mirrored maps and dungeon maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "battle/ZUEnemyController.h"
#include "battle/ZUMapDescription.h"
#include "battle/ZUMinion.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTower.h"
#include "data/ZUDataManager.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

// The tables share no name, as the letter in the middle differs: a here, then b, c and d. A map's
// name therefore tells which table it was drawn from, and the stage 15 test relies on that.
const std::set<std::string> BASE{"forest_a_1", "forest_a_2", "mine_a_1",   "mine_a_2",   "lava_a_1",   "lava_a_2",
                                 "ice_a_1",    "ice_a_2",    "swamp_a_1",  "swamp_a_2",  "canyon_a_1", "canyon_a_2",
                                 "canyon_a_3", "cave_a_1",   "cave_a_2",   "cave_a_3"};
const std::set<std::string> T10{"forest_b_1", "lava_b_1", "ice_b_1", "swamp_b_1", "canyon_b_1", "cave_b_1"};
const std::set<std::string> T50{"forest_c_1", "lava_c_1", "ice_c_1", "swamp_c_1", "canyon_c_1", "cave_c_1"};
const std::set<std::string> T100{"forest_d_1", "lava_d_1", "ice_d_1", "swamp_d_1", "canyon_d_1", "cave_d_1"};
// The first index is the row's map index, capped at 2, and the second is the dungeon number from 0
// to 4.
const std::array<std::array<const char*, 5>, 3> DUNGEON_TABLES{{
    {"lava_a_1", "ice_a_1", "swamp_a_1", "canyon_a_1", "cave_a_1"},
    {"lava_b_1", "ice_b_1", "swamp_b_1", "canyon_b_1", "cave_b_1"},
    {"lava_c_1", "ice_c_1", "swamp_c_1", "canyon_c_1", "cave_c_1"},
}};

class BattleSetupTest : public GameControllerFixture {
protected:
    // The list is gathered from the actors alive at the time of the call, so ask again after a
    // Rebuild instead of keeping the pointers.
    std::vector<ZUTower*> Towers()
    {
        std::vector<ZUTower*> out;
        for (ZUBaseActor* a : GC().Get_AllAliveActors())
            if (auto* t = dynamic_cast<ZUTower*>(a))
                out.push_back(t);
        return out;
    }
    // The tower places in use, as indexes into the map's list.
    std::set<size_t> TowerPlaces()
    {
        // Positions are compared exactly. A tower that stands on no listed place adds nothing, and
        // two towers on one place count once, so comparing this set's size with the number of
        // towers exposes both cases.
        std::set<size_t> places;
        const auto& list = GC().GetTowerPositions();
        for (ZUTower* t : Towers())
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].x == t->GetPos().x && list[i].y == t->GetPos().y)
                    places.insert(i);
        return places;
    }
    // A new battle at the same stage (new draws).
    void Rebuild()
    {
        // The journal is not cleared here. A test that wants only the new battle's entries clears
        // it before calling.
        GC().LoadFloor();
        Frames(2);
    }
    // The last journal entry with that call, from the call on.
    std::string LastJournal(const std::string& call) const
    {
        // The search runs from the newest entry back and cuts off whatever stands before the call,
        // so "x ResetBoxPos 4" gives "ResetBoxPos 4". If nothing matches, the result is an empty
        // string.
        for (auto it = journal->rbegin(); it != journal->rend(); ++it)
            if (const size_t at = it->find(call); at != std::string::npos)
                return it->substr(at);
        return {};
    }
    size_t JournalCount(const std::string& entry) const
    {
        // This counts entries that contain the text anywhere, so a shorter text also matches
        // longer entries that begin with it.
        return static_cast<size_t>(std::count_if(journal->begin(), journal->end(), [&](const std::string& e) {
            return e.find(entry) != std::string::npos;
        }));
    }
};

// What one stage must produce: the table its map comes from, the kind of enemy leader, and the
// lowest and highest number of towers, both inclusive.
struct StageCase {
    int stage;
    const std::set<std::string>* table;
    ZUPortal::TYPE_PORTAL leader;
    size_t minTowers;
    size_t maxTowers;
};

TEST_F(BattleSetupTest, EachStageGetsItsMapLeaderAndTowers)
{
    // The cases show that the largest step wins: 100 is a multiple of 10, 50 and 100 and takes
    // T100, 150 takes T50 and 110 takes T10, while 37 and 101 fall back to BASE.
    const std::vector<StageCase> cases{
        {37, &BASE, ZUPortal::TYPE_PORTAL::NORMAL, 0, 0},   {100, &T100, ZUPortal::TYPE_PORTAL::BOSS_100, 0, 0},
        {150, &T50, ZUPortal::TYPE_PORTAL::BOSS_50, 0, 1},  {200, &T100, ZUPortal::TYPE_PORTAL::BOSS_100, 1, 1},
        {1000, &T100, ZUPortal::TYPE_PORTAL::BOSS_100, 3, 3}, {1500, &T100, ZUPortal::TYPE_PORTAL::BOSS_100, 2, 3},
        {110, &T10, ZUPortal::TYPE_PORTAL::NORMAL, 0, 1},   {101, &BASE, ZUPortal::TYPE_PORTAL::NORMAL, 0, 0},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // The previous stage's harness is dropped first, so each case starts from a fresh one.
        h.reset();
        Start({.stage = c.stage});
        std::set<size_t> towerCounts;
        for (int battle = 0; battle < 12; ++battle) {
            EXPECT_TRUE(c.table->count(GC().GetMapName())) << GC().GetMapName();
            auto* boss = dynamic_cast<ZUPortalBoss*>(GC().GetEnemyHero());
            EXPECT_EQ(boss != nullptr, c.leader != ZUPortal::TYPE_PORTAL::NORMAL);
            if (boss) {
                // Magic immunity tells the two boss kinds apart: BOSS_50 must have it and BOSS_100
                // must not.
                EXPECT_EQ(boss->IsImmunMagicAtk(), c.leader == ZUPortal::TYPE_PORTAL::BOSS_50);
            }
            const std::set<size_t> places = TowerPlaces();
            EXPECT_EQ(places.size(), Towers().size()) << "every tower stands on a tower place";
            EXPECT_GE(Towers().size(), c.minTowers);
            EXPECT_LE(Towers().size(), c.maxTowers);
            if (c.stage % 500 == 0) {
                for (size_t p : places)
                    EXPECT_LT(p, 3u) << "the round stages use the first three places";
                // A draw past the first three places leaves all three towers.
                if (c.stage % 1000 != 0 && GC().GetTowerPositions().size() == 3) {
                    // Of the cases only stage 1500 gets here. With just three places on the map no
                    // draw can fall past them, so exactly two towers remain; on a map with more
                    // places two or three are both accepted.
                    EXPECT_EQ(places.size(), 2u);
                }
            }
            towerCounts.insert(Towers().size());
            // The treasure box gets the map's box places.
            const auto desc = ZUMapDescription::Load(GC().GetMapName());
            ASSERT_TRUE(desc.has_value());
            EXPECT_EQ(LastJournal("ResetBoxPos"), "ResetBoxPos " + std::to_string(desc->boxpos.size()));
            // Clearing before the rebuild makes the next round's LastJournal read that battle's
            // entry. Otherwise an old ResetBoxPos could stand in for a missing one.
            journal->clear();
            Rebuild();
        }
        // This applies to stages 150 and 110, where the set must hold both 0 and 1. Stage 1500 is
        // left out because its count also depends on how many places the map has.
        if (c.maxTowers > c.minTowers && c.stage % 500 != 0) {
            EXPECT_EQ(towerCounts.size(), 2u) << "both outcomes of the chance appear in 12 battles";
        }
    }
}

TEST_F(BattleSetupTest, StageFifteenDrawsTheTenTableOrTheBaseTable)
{
    Start({.stage = 15});
    std::set<std::string> seen;
    for (int battle = 0; battle < 24; ++battle) {
        // The name is taken before the rebuild, so the first battle counts and the one built in
        // the last round is not looked at.
        seen.insert(GC().GetMapName());
        Rebuild();
    }
    bool fromTen = false;
    bool fromBase = false;
    for (const std::string& name : seen) {
        EXPECT_TRUE(T10.count(name) || BASE.count(name)) << name;
        fromTen |= T10.count(name) > 0;
        fromBase |= BASE.count(name) > 0;
    }
    EXPECT_TRUE(fromTen && fromBase);
}

TEST_F(BattleSetupTest, TheStageFiftyTutorialShowsFromStageThirty)
{
    Start({.stage = 37});
    // The first tutorial is marked as done before the rebuild, and the journal is cleared in
    // between, so the count below covers only a battle that began in that state.
    User().SetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START, true);
    journal->clear();
    Rebuild();
    EXPECT_EQ(JournalCount("ShowTutorial " + std::to_string(static_cast<int>(TUTORIAL_INDEX::FIRST_STAGE50))), 1u);
}

TEST_F(BattleSetupTest, AMirroredMapTurnsThePortalsAndSpawnsEnemiesOnTheOtherSide)
{
    Start({.stage = 10});
    // The map is drawn, so the test rebuilds up to 60 times until the mirrored one comes up. The
    // ASSERT below ends the test if it never does, since the later checks mean nothing on another
    // map.
    for (int battle = 0; battle < 60 && GC().GetMapName() != "ice_b_1"; ++battle)
        Rebuild();
    ASSERT_EQ(GC().GetMapName(), "ice_b_1");
    EXPECT_TRUE(GC().IsFlipBoss());
    // The unchecked cast relies on both leaders of an ordinary stage being portals. In a dungeon
    // the enemy leader is a minion, and the tests there use dynamic_cast.
    EXPECT_TRUE(static_cast<ZUPortal*>(GC().GetHero())->IsLeft());
    EXPECT_TRUE(static_cast<ZUPortal*>(GC().GetEnemyHero())->IsLeft());
    TestMinion* enemy = Minion(Defs::ZUALLY_TYPE::ENEMY, {0.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    EXPECT_GT(enemy->offsetPath.x, 0.0f) << "on a mirrored map enemies spawn at +x of their leader";

    // The next ordinary map is not mirrored.
    for (int battle = 0; battle < 60 && GC().GetMapName() == "ice_b_1"; ++battle)
        Rebuild();
    // Mirroring must be undone as well as set: a flag left over from the last battle would turn
    // the portals on an ordinary map.
    EXPECT_FALSE(GC().IsFlipBoss());
    EXPECT_FALSE(static_cast<ZUPortal*>(GC().GetEnemyHero())->IsLeft());
}

TEST_F(BattleSetupTest, DungeonsTakeTheirMapByTheRowAndTheBossLeads)
{
    Start({.stage = 5});
    for (int num = 0; num < 5; ++num) {
        SCOPED_TRACE("dungeon " + std::to_string(num));
        const auto* row = ZUDataManager::Instance().GetDungeonParam(num, 0);
        ASSERT_NE(row, nullptr);
        // Each dungeon replaces the one before it within the same running game, so leftovers such
        // as towers or an old leader would show up in the checks below.
        GC().PrepareForDungeon(num, 0, 0);
        Frames(2);
        // Map indexes 2 and 3 share the third table, and any index outside 0 to 3 leads to
        // "forest_b_1". Dungeon 2 with map index 3, for example, reads DUNGEON_TABLES[2][2], which
        // is "swamp_c_1".
        const int mapIndex = row->MapIndex();
        const std::string expected =
            mapIndex >= 0 && mapIndex <= 3 ? DUNGEON_TABLES[static_cast<size_t>(std::min(mapIndex, 2))][num]
                                           : "forest_b_1";
        EXPECT_EQ(GC().GetMapName(), expected);
        auto* boss = dynamic_cast<ZUMinion*>(GC().GetEnemyHero());
        ASSERT_NE(boss, nullptr) << "the dungeon boss is a minion";
        EXPECT_TRUE(boss->IsDungeonBoss());
        EXPECT_EQ(boss->GetIndex(), row->BossIndex());
        EXPECT_TRUE(GC().IsHero(boss));
        EXPECT_TRUE(Towers().empty()) << "no towers in dungeons";
        const Vector2 at = GC().GetPathController()->GetPos_AtLastPoint(1);
        EXPECT_FLOAT_EQ(boss->GetPos().x, at.x);
        // The boss stands at the path position's x, with a y that is 20 less.
        EXPECT_FLOAT_EQ(boss->GetPos().y, at.y - 20.0f);
    }
}

TEST_F(BattleSetupTest, OnAMirroredDungeonMapTheBossFacesRight)
{
    Start({.stage = 5});
    // Dungeon 1 on a row of the second map table is fought on "ice_b_1".
    const auto* row = ZUDataManager::Instance().GetDungeonParam(1, 1);
    // The test depends on this data row: map index 1 and dungeon 1 select DUNGEON_TABLES[1][1],
    // "ice_b_1". If the data changes, it stops here and not at a puzzling check further on.
    ASSERT_TRUE(row && row->MapIndex() == 1);
    GC().PrepareForDungeon(1, 1, 0);
    Frames(2);
    ASSERT_EQ(GC().GetMapName(), "ice_b_1");
    EXPECT_TRUE(GC().IsFlipBoss());
    EXPECT_TRUE(static_cast<ZUPortal*>(GC().GetHero())->IsLeft());
    auto* boss = dynamic_cast<ZUMinion*>(GC().GetEnemyHero());
    ASSERT_NE(boss, nullptr);
    // This is the opposite of an enemy portal, which has IsLeft true on the same mirrored map.
    EXPECT_FALSE(boss->IsLeft());
}

TEST_F(BattleSetupTest, AfterALostDungeonTheNextStageBattleAsksForNoBox)
{
    Start({.stage = 5});
    // The journal is not cleared in this test, so the counts add up over all its battles. This one
    // entry belongs to the first stage battle.
    EXPECT_EQ(JournalCount("ResetBoxPos"), 1u);
    GC().PrepareForDungeon(0, 0, 0);
    Frames(2);
    Kill(GC().GetHero());
    // The first wait covers the return from the lost dungeon to stage mode, and the second gives
    // the stage battle time to ask for a box if it were going to.
    Seconds(3.0);
    ASSERT_EQ(GC().GetTypeIngame(), ZUGameController::TYPE_INGAME::STAGE);
    Seconds(3.0);
    EXPECT_EQ(JournalCount("ResetBoxPos"), 1u) << "the stage after the lost dungeon has no box";
    Rebuild();
    // The box is left out for one battle only: the next one asks again, which brings the total to
    // 2.
    EXPECT_EQ(JournalCount("ResetBoxPos"), 2u);
}

} // namespace
} // namespace battle_test
