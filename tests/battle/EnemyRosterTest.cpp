// The enemy roster: one record per enemy of the stage, dungeon row or PVP
// opponent, with fresh ids and a pooled minion each; staggered recalls; the
// dungeon boss; the opponent's relic sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/ZUEnemyController.h"
#include "data/ZUDataManager.h"
#include "tests/battle/GameControllerFixture.h"

namespace battle_test {
namespace {

// Runs real battles with the fixture and reads the roster directly, and the arrivals from the
// battle log.
class EnemyRosterTest : public GameControllerFixture {
protected:
    ZUEnemyController& Enemies() { return *GC().GetEnemyController(); }
    // Game seconds after the battle was built at which each enemy id spawned.
    std::map<uint32_t, std::vector<double>> EnemySpawnTimes(uint64_t startFrame)
    {
        // Holds a list per id, so a second arrival of the same enemy shows up as a second entry.
        // Ids below FIRST_SEQ_ID are not roster records and are left out.
        std::map<uint32_t, std::vector<double>> out;
        for (const auto& r : GC().BattleLog().Records())
            if (r.kind == ZUBattleLog::Kind::SPAWN && r.side == static_cast<int32_t>(Defs::ZUALLY_TYPE::ENEMY) &&
                r.id >= ZUGameController::FIRST_SEQ_ID)
                out[r.id].push_back(static_cast<double>(r.frame - startFrame) / FPS);
        return out;
    }
    // Runs `seconds`, striking down every enemy minion as it arrives (so the
    // own portal stands), and notes when each enemy id first appeared.
    void Defend(double seconds, std::map<uint32_t, double>& firstSeen, uint64_t startFrame)
    {
        const int frames = static_cast<int>(seconds * FPS);
        for (int i = 0; i < frames; ++i) {
            // IsAlive is asked again inside the loop, because a kill earlier in the same pass may
            // have changed the state of those that follow.
            for (ZUBaseActor* a : GC().Get_AllAliveMinions())
                if (a->GetAllyIndex() == Defs::ZUALLY_TYPE::ENEMY && a->IsAlive()) {
                    // Keeps the first sighting; later ones of the same id change nothing.
                    firstSeen.try_emplace(a->GetID(), static_cast<double>(frameNow - startFrame) / FPS);
                    Kill(a);
                }
            Frames(1);
            ++frameNow;
        }
    }
    // Advanced by Defend alone, so a test sets it to the battle's start frame once and further
    // calls carry on from there.
    uint64_t frameNow = 0;
    uint64_t BattleStartFrame()
    {
        // Returns from the first pass: the frame of the oldest record, or 0 if the log is empty.
        for (const auto& r : GC().BattleLog().Records())
            return r.frame;
        return 0;
    }
    // Gives the index of the first match or -1, which callers must check before using it as an
    // index.
    static int FirstRelicWithEffect(Defs::RELIC_EFFECT effect)
    {
        const ZUDataManager& data = ZUDataManager::Instance();
        for (int i = 0; i < data.GetRelicNum(); ++i)
            if (data.GetRelicInfo(i).Effect() == Defs::Index(effect))
                return i;
        return -1;
    }
};

TEST_F(EnemyRosterTest, AStageRosterHasOneRecordAndOnePooledMinionPerEnemy)
{
    constexpr int STAGE = 23;
    Start({.stage = STAGE});
    std::multiset<int> expected;
    // A row stands for several enemies of one kind: kind 3 with a count of 2 adds 3 twice. The
    // multiset keeps the repeats, so the comparison below covers the numbers of each kind as well.
    for (const StageMinion& e : ZUDataManager::Instance().GetStageMinions(STAGE))
        for (int i = 0; i < e._mNum; ++i)
            expected.insert(e._mIndex);
    ASSERT_GE(expected.size(), 2u);

    const auto& roster = Enemies().GetRoster();
    std::multiset<int> kinds;
    uint32_t nextId = ZUGameController::FIRST_SEQ_ID;
    for (const ZUMinionData& md : roster) {
        kinds.insert(md._index);
        EXPECT_EQ(md._id, nextId++) << "fresh ids in order";
        // Stage 23 gives level 24.
        EXPECT_EQ(md._level, STAGE + 1);
        EXPECT_EQ(md._reinforce, 0);
        EXPECT_FALSE(md._isOnDeck);
        EXPECT_EQ(md._rank, ZUDataManager::Instance().GetMinionInfo(md._index).Rank());
    }
    EXPECT_EQ(kinds, expected);
    // The set visits each kind once, while the count still comes from the multiset: three enemies
    // of a kind need three pooled minions.
    for (int kind : std::set<int>(expected.begin(), expected.end()))
        EXPECT_EQ(GC().GetPooledServantCount(kind), expected.count(kind)) << "kind " << kind;

    std::vector<uint32_t> order = Enemies().GetRecallOrder();
    std::vector<uint32_t> ids;
    for (const ZUMinionData& md : roster)
        ids.push_back(md._id);
    // Sorted because a stage's order is shuffled. The roster's ids were just shown to ascend, so
    // equal lists mean that none is missing or repeated.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, ids) << "the recall order holds every id once";
}

TEST_F(EnemyRosterTest, RecallsComeOnWholeSecondsStaggeredAboutOneAndAHalfApart)
{
    constexpr int STAGE = 23;
    Start({.stage = STAGE});
    const size_t n = Enemies().GetRoster().size();
    const uint64_t start = BattleStartFrame();
    frameNow = start;
    std::map<uint32_t, double> seen;
    // The last of n enemies comes at the latest after 2 + 2(n - 1) + 1 = 2n + 1 s, and this runs
    // for 2n + 4 s. With n = 5 that is 14 s for a last arrival by 11 s.
    Defend(2.0 + 2.0 * static_cast<double>(n) + 2.0, seen, start);
    // Recalls stop when the battle ends, so the counts below mean something only while it is still
    // running.
    ASSERT_TRUE(GC().IsFighting());
    const auto times = EnemySpawnTimes(start);
    ASSERT_EQ(times.size(), n) << "every enemy came";
    std::vector<double> byOrder;
    for (uint32_t id : Enemies().GetRecallOrder()) {
        ASSERT_EQ(times.at(id).size(), 1u) << "id " << id << " came once";
        byOrder.push_back(times.at(id)[0]);
    }
    const double frame = 1.0 / FPS;
    // The k-th (from 0) comes after 2 + s - 2 ... 2 + s + 1 whole seconds,
    // s a sum of k draws of 1 or 2; 0 becomes 0.1 s.
    for (size_t k = 0; k < byOrder.size(); ++k) {
        const double t = byOrder[k];
        const double whole = std::round(t);
        // Two frames of slack cover the delay between a timer running out and the logged spawn.
        EXPECT_TRUE(std::abs(t - whole) <= 2 * frame || std::abs(t - 0.1) <= 2 * frame) << "at " << t;
        // For k = 3 the sum s is 3 to 6, so the arrival lies between 3 and 9 s.
        EXPECT_LE(t, 2.0 + 2.0 * static_cast<double>(k) + 1.0 + 2 * frame);
        EXPECT_GE(t, static_cast<double>(k) - 2 * frame);
    }
}

TEST_F(EnemyRosterTest, AReservationAgainReplacesThePendingOneAndALateOneDoesNothing)
{
    Start({.stage = 23});
    const uint64_t start = BattleStartFrame();
    // The last in the order has the longest wait, so its first reservation is still pending when
    // it is replaced.
    const uint32_t id = Enemies().GetRecallOrder().back();
    Enemies().ReserveRecallMinion(id, 30);
    // Repeated on purpose: the two calls together must still lead to a single arrival.
    Enemies().ReserveRecallMinion(id, 30);
    frameNow = start;
    std::map<uint32_t, double> seen;
    Defend(20.0, seen, start);
    EXPECT_TRUE(EnemySpawnTimes(start).count(id) == 0) << "the first reservation was replaced";
    // 32 s in all. A recall reserved for 30 may come up to 2 s early, hence the lower limit of 28
    // below.
    Defend(12.0, seen, start);
    ASSERT_TRUE(GC().IsFighting());
    ASSERT_EQ(EnemySpawnTimes(start)[id].size(), 1u);
    EXPECT_GE(EnemySpawnTimes(start)[id][0], 28.0 - 0.1);

    // An id outside the roster and a recall after the battle ended do nothing.
    const size_t before = GC().BattleLog().Count(ZUBattleLog::Kind::SPAWN);
    Enemies().RecallMinion(99999);
    // The hero's death ends the battle. The check after it makes sure the next one is not being
    // prepared yet, so the recall below really falls into the ended battle.
    Kill(GC().GetEnemyHero());
    Frames(2);
    ASSERT_FALSE(GC().IsPreparing());
    Enemies().RecallMinion(Enemies().GetRecallOrder().front());
    EXPECT_EQ(GC().BattleLog().Count(ZUBattleLog::Kind::SPAWN), before);
}

TEST_F(EnemyRosterTest, ADungeonRosterTakesTheRowsReinforcementAndTheBossRecordComesBack)
{
    Start({.stage = 5});
    // The first two numbers select the same row that is read from the data below.
    GC().PrepareForDungeon(0, 1, 0);
    Frames(2);
    const auto* row = ZUDataManager::Instance().GetDungeonParam(0, 1);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(Enemies().GetRoster().empty());
    for (const ZUMinionData& md : Enemies().GetRoster()) {
        EXPECT_EQ(md._reinforce, row->Reinforce());
        // Unlike on a stage, where the level follows the stage number, dungeon enemies stay at
        // level 0 and get their strength from the reinforcement.
        EXPECT_EQ(md._level, 0);
    }
    ASSERT_NE(GC().GetEnemyHero(), nullptr);
    EXPECT_EQ(GC().GetEnemyHero()->GetIndex(), row->BossIndex());
    // The boss's record is held apart from the roster and returns to the
    // spare stack with it.
    const size_t grown = Enemies().GetSpareCount() + Enemies().GetRoster().size() + 1;
    // Clearing empties the roster into the spare stack. The extra 1 is the boss's record; without
    // it that record would be lost on every clear.
    Enemies().ClearMinionDataDict();
    EXPECT_EQ(Enemies().GetSpareCount(), grown);
}

TEST_F(EnemyRosterTest, APvpOpponentsMinionsComeInTheirOrderWithTheirRelicSums)
{
    Start({.stage = 60});
    const int atkRelic = FirstRelicWithEffect(Defs::RELIC_EFFECT::ATK_INCREASE);
    ASSERT_GE(atkRelic, 0);
    const auto& atkRow = ZUDataManager::Instance().GetRelicInfo(atkRelic);
    const int maxKind = ZUDataManager::Instance().GetMinionMaxIndex();
    // Pairs of kind and reinforcement. The middle kind lies beyond the last known one, to exercise
    // the replacement. The opponent must be filled in before PrepareForPVP, which builds the
    // roster from it.
    n.pvp->pvpMinions = {{3, 4}, {maxKind + 7, 2}, {5, 0}};
    n.pvp->pvpRelics = {{atkRelic, 3}, {atkRelic, 0}};
    GC().PrepareForPVP();
    Frames(2);

    const auto& roster = Enemies().GetRoster();
    ASSERT_EQ(roster.size(), 3u);
    EXPECT_EQ(roster[0]._index, 3);
    EXPECT_EQ(roster[0]._reinforce, 4);
    EXPECT_EQ(ZUDataManager::Instance().GetMinionInfo(roster[1]._index).Rank(), 5) << "an unknown kind: rank 5";
    EXPECT_EQ(roster[1]._reinforce, 2);
    EXPECT_EQ(roster[2]._index, 5);
    std::vector<uint32_t> ids{roster[0]._id, roster[1]._id, roster[2]._id};
    // The opponent's own order is kept, so the ids can be compared as they are, without sorting.
    EXPECT_EQ(Enemies().GetRecallOrder(), ids) << "no shuffle in PVP";

    // A relic adds its base value plus its level times the step: (V + 3 x Up) + (V + 0 x Up). The
    // same relic listed twice counts twice, and level 0 still gives the base value.
    const int atk = 2 * atkRow.EffectV() + 3 * atkRow.EffectUp();
    EXPECT_EQ(Enemies().GetEffectSum(Defs::RELIC_EFFECT::ATK_INCREASE), atk);
    EXPECT_EQ(Enemies().GetEffectAtk(Defs::SPECIES::ELF, true), atk);
    EXPECT_EQ(Enemies().GetEffectHP(Defs::SPECIES::ELF, true), 0);
    const Formula::SpecEffects enemySide = GC().GetSpecEffects(Defs::ZUALLY_TYPE::ENEMY, Defs::SPECIES::ORC, false);
    EXPECT_EQ(enemySide.atk, atk);
    EXPECT_EQ(GC().GetSpecEffects(Defs::ZUALLY_TYPE::ALLIANCE, Defs::SPECIES::ORC, false).atk, 0)
        << "the opponent's relics raise only the opponent";

    // An opponent without minions sends nobody; its relics still count.
    n.pvp->pvpMinions.clear();
    // The relic list is left as it was. Getting the same sum again shows that it is rebuilt for
    // each opponent and not added to the previous one.
    GC().PrepareForPVP();
    Frames(2);
    EXPECT_TRUE(Enemies().GetRoster().empty());
    EXPECT_EQ(Enemies().GetEffectSum(Defs::RELIC_EFFECT::ATK_INCREASE), atk);
}

TEST_F(EnemyRosterTest, OpponentSumsAddUpBySlotForEachSpecies)
{
    Start({.stage = 60});
    // One slot for all minions, two for the way of fighting and two for a species; the
    // expectations below pick three of them each.
    const std::vector<Defs::RELIC_EFFECT> hpSlots{Defs::RELIC_EFFECT::HP_INCREASE, Defs::RELIC_EFFECT::RANGER_HP_INCREASE,
                                                  Defs::RELIC_EFFECT::MELEE_HP_INCREASE,
                                                  Defs::RELIC_EFFECT::ELF_HP_INCREASE,
                                                  Defs::RELIC_EFFECT::ORC_HP_INCREASE};
    std::map<Defs::RELIC_EFFECT, int> value;
    for (Defs::RELIC_EFFECT e : hpSlots) {
        // Effects without a relic in the data are skipped and later count as 0, so the test does
        // not depend on a complete sheet.
        const int relic = FirstRelicWithEffect(e);
        if (relic < 0)
            continue;
        n.pvp->pvpRelics.push_back({relic, 1});
        const auto& row = ZUDataManager::Instance().GetRelicInfo(relic);
        // The relic was listed at level 1, so it is worth its base value plus one step.
        value[e] = row.EffectV() + row.EffectUp();
    }
    ASSERT_GE(value.size(), 3u) << "the relic sheet has hit-point relics of several slots";
    GC().PrepareForPVP();
    Frames(2);
    // Asks count first, so a missing slot gives 0 without being inserted into the map.
    auto v = [&](Defs::RELIC_EFFECT e) { return value.count(e) ? value[e] : 0; };
    using E = Defs::RELIC_EFFECT;
    // The flag chooses between the ranger slot when true and the melee slot when false; the other
    // one must not leak into the sum.
    EXPECT_EQ(Enemies().GetEffectHP(Defs::SPECIES::ELF, true),
              v(E::HP_INCREASE) + v(E::RANGER_HP_INCREASE) + v(E::ELF_HP_INCREASE));
    EXPECT_EQ(Enemies().GetEffectHP(Defs::SPECIES::ORC, false),
              v(E::HP_INCREASE) + v(E::MELEE_HP_INCREASE) + v(E::ORC_HP_INCREASE));
    // MAX is not a species, so no species slot may be looked up for it.
    EXPECT_EQ(Enemies().GetEffectHP(Defs::SPECIES::MAX, false), v(E::HP_INCREASE) + v(E::MELEE_HP_INCREASE))
        << "outside the four species only the first two slots";
}

} // namespace
} // namespace battle_test
