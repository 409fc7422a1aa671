// The data file's rows are addressed by row x struct size, and the build tool
// and the game must agree on every offset. Pin the struct sizes here so a
// schema edit that moves a field breaks the build, not the data.
#include "data/ZUDB_generated.h"

namespace ZU_DB {

static_assert(sizeof(NumJisu) == 8);
static_assert(sizeof(StageMinionElement) == 8);
static_assert(sizeof(StageTowerElement) == 8);
static_assert(sizeof(StageMinionParam) == 84);
static_assert(sizeof(DungeonParam) == 44);
static_assert(sizeof(QuestParam) == 76);
static_assert(sizeof(RelicParam) == 44);
static_assert(sizeof(MinionParam) == 148);
static_assert(sizeof(RevParam) == 24);
static_assert(sizeof(MagicParam) == 16);
static_assert(sizeof(MagicLevelParam) == 20);
static_assert(sizeof(TowerParam) == 56);
static_assert(sizeof(SkillParam) == 36);

static_assert(alignof(MinionParam) == 4);
static_assert(alignof(StageMinionParam) == 4);
static_assert(alignof(DungeonParam) == 4);

// Field slots: slot n sits at vtable entry 4 + 2n.
constexpr int Slot(int n) { return 4 + 2 * n; }
static_assert(ZUDB::VT_STAGE == Slot(0) && ZUDB::VT_UPGRADE == Slot(1) && ZUDB::VT_QUEST == Slot(2));
static_assert(ZUDB::VT_RELIC == Slot(3) && ZUDB::VT_MINION == Slot(4) && ZUDB::VT_REVMINION == Slot(5));
static_assert(ZUDB::VT_REVRELIC == Slot(6) && ZUDB::VT_SKILL == Slot(7) && ZUDB::VT_TOWER == Slot(8));
static_assert(ZUDB::VT_MAGIC == Slot(9) && ZUDB::VT_MAGICLEV == Slot(10) && ZUDB::VT_DUNGEON0 == Slot(11));
static_assert(ZUDB::VT_DUNGEON4 == Slot(15) && ZUDB::VT_SIGNATURE == Slot(16));
static_assert(UpgradeDB::VT_COSTREINFORCELIST == Slot(0) && UpgradeDB::VT_COSTLEVUPLIST == Slot(1) &&
              UpgradeDB::VT_SPECBASELIST == Slot(2));
static_assert(RelicDB::VT_RELICRANKSET == Slot(1) && MinionDB::VT_MINIONRANKSET == Slot(1));

} // namespace ZU_DB
