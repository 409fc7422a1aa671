// Two minions meet on the fixture road and fight to the end: the event log
// is a function of the seed.
#include "MinionFixture.h"

namespace {

using namespace minion_test;
using Defs::ZUALLY_TYPE;

constexpr int kElf = 1;
constexpr uint64_t kSeed1Hash = 17881326680569573364ULL;
constexpr int kOrc = 2;

std::vector<Row> DuelRows()
{
    Row elf;
    elf.index = kElf;
    elf.species = Defs::SPECIES::ELF;
    elf.hpBase = 900;
    elf.atkBase = 120;
    elf.defPhysic = 10;
    elf.delayAtk = 0.8f;
    Row orc;
    orc.index = kOrc;
    orc.species = Defs::SPECIES::ORC;
    orc.hpBase = 1200;
    orc.atkBase = 90;
    orc.speed = 4;
    orc.delayAtk = 1.2f;
    return {elf, orc};
}

class MinionDuelTest : public MinionTest {
protected:
    MinionDuelTest() : MinionTest(DuelRows()) {}

    // The log of a duel fought at 60 frames a second with that seed.
    ZUBattleLog Duel(uint64_t seed)
    {
        Start(DuelRows());
        engine::rng().Seed(seed);
        TestMinion& elf = SpawnNew(kElf, ZUALLY_TYPE::ALLIANCE, {-600, 60});
        TestMinion& orc = SpawnNew(kOrc, ZUALLY_TYPE::ENEMY, {600, -55});
        for (int i = 0; i < 60 * 40 && elf.IsAlive() && orc.IsAlive(); ++i)
            h->step();
        return host->log;
    }
};

TEST_F(MinionDuelTest, OneSeedGivesOneFightAndAnotherSeedAnother)
{
    const ZUBattleLog first = Duel(1);
    EXPECT_EQ(first.Count(ZUBattleLog::Kind::SPAWN), 2u);
    EXPECT_EQ(first.Count(ZUBattleLog::Kind::DEATH), 1u) << first.ToText();
    EXPECT_GT(first.Count(ZUBattleLog::Kind::DAMAGE), 8u);

    // The same in Debug and Release: no build-dependent arithmetic.
    EXPECT_EQ(first.Hash(), kSeed1Hash) << first.ToText();

    const ZUBattleLog again = Duel(1);
    EXPECT_EQ(again.Hash(), first.Hash()) << first.ToText() << "\n---\n" << again.ToText();
    const ZUBattleLog other = Duel(2);
    EXPECT_NE(other.Hash(), first.Hash());
    EXPECT_EQ(other.Count(ZUBattleLog::Kind::DEATH), 1u);
}

} // namespace
