/*
 * Spawns param1 copies of one minion for the attacker's side, all with the same rank and level.
 */
#include "weapons/MagicSpawnArmor.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "state/ZUMinionData.h"

void MagicSpawnArmor::Run(ZUBaseActor* attacker, int param0, int param1, int /*param2*/)
{
    IWeaponHost* host = GetHost();
    if (!host || !attacker)
        return;
    const ZUDataManager& data = ZUDataManager::Instance();
    // The index is checked before GetMinionInfo uses it below; valid values run from 0 to the
    // count minus one.
    if (param0 < 0 || param0 >= data.GetTotalMinionCount()) {
        spdlog::warn("MagicSpawnArmor: no minion {} in the data; nothing spawned", param0);
        return;
    }
    const int level = GetStrengthLevel(host, attacker);
    const int rank = data.GetMinionInfo(param0).Rank();
    // Each copy gets its own transient id; a param1 of zero or less spawns none.
    for (int i = 0; i < param1; ++i) {
        const ZUMinionData record(host->NewTransientMinionId(), param0, rank, level, 0, false);
        host->SpawnMagicMinion(attacker->GetAllyIndex(), record);
    }
}
