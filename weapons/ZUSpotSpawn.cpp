/*
 * Replaces the rule-driven attack with a summons: RULE is empty, and ApplyAttack builds a minion
 * record and gives it to the controller's SpawnMinion. Controller casts the weapon's host and
 * yields null for any other kind of host, so its callers test it before use. InitInfo prepares the
 * servant pool, and WillApplyAttack decides whether a shot summons.
 */
#include "weapons/ZUSpotSpawn.h"

#include "battle/IMinion.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMinion.h"
#include "data/ZUDataManager.h"
#include "state/ZULocalUser.h"
#include "state/ZUMinionData.h"

const ZUSpotRule ZUSpotSpawn::RULE = {
    .needsMinionAttacker = false,
    .damage = ZUSpotRule::Damage::NONE,
    .effects = {},
};

namespace {

// Ids owned by the player are skipped; far more than any inventory holds.
constexpr int MAX_ID_DRAWS = 100000;

} // namespace

ZUGameController* ZUSpotSpawn::Controller() const { return dynamic_cast<ZUGameController*>(m_gc.get()); }

void ZUSpotSpawn::InitInfo(int index, IWeapon* trasher)
{
    ZUSpotBase::InitInfo(index, trasher);
    // Uses the index as it is now, so SetMinionIndex has to be called before InitInfo.
    if (ZUGameController* gc = Controller())
        gc->AddServantToPool(minionIndex);
}

bool ZUSpotSpawn::WillApplyAttack() const
{
    const ZUGameController* gc = Controller();
    return gc && !gc->IsResetingForNewIngame();
}

int ZUSpotSpawn::SummonLevel(ZUGameController& gc, Defs::ZUALLY_TYPE side)
{
    switch (gc.GetTypeIngame()) {
    case ZUGameController::TYPE_INGAME::STAGE:
        return ZULocalUser::Instance().GetCurrentFloor();
    case ZUGameController::TYPE_INGAME::DUNGEON:
        return gc.GetDungeonProperReinforce();
    case ZUGameController::TYPE_INGAME::PVP:
        // The average is taken from the summoner's own side: an average of 4 gives level 5.
        return 1 + (side == Defs::ZUALLY_TYPE::ALLIANCE ? gc.Deck().GetAverageMinionReinforce()
                                                         : gc.Pvp().GetCurrentEnemyAverageReinforce());
    }
    return 0;
}

void ZUSpotSpawn::ApplyAttack()
{
    ZUGameController* gc = Controller();
    ZUBaseActor* attacker = m_attacker.Get();
    ZUDataManager& db = ZUDataManager::Instance();
    // The maximum index is itself valid, hence > and not >=.
    if (!gc || !attacker || minionIndex < 0 || minionIndex > db.GetMinionMaxIndex())
        return;
    const Defs::ZUALLY_TYPE side = attacker->GetAllyIndex();
    const int level = SummonLevel(*gc, side);
    uint32_t id = gc->GetSeqIdForEnemy();
    // Draws again until the deck accepts the id. The draw above counts as the first, so the loop
    // ends after at most MAX_ID_DRAWS ids and keeps the last one.
    for (int draws = 1; !gc->Deck().CheckNewID(id) && draws < MAX_ID_DRAWS; ++draws)
        id = gc->GetSeqIdForEnemy();
    const ZUMinionData record(id, minionIndex, db.GetMinionInfo(minionIndex).Rank(), level, 0, false);
    IMinion* minion = gc->SpawnMinion(side, record, false, 0, attacker, true);
    if (!minion)
        return;
    // Marking follows the spawn, as it needs the finished actor; one that is not a ZUMinion stays
    // as spawned.
    if (auto* raised = dynamic_cast<ZUMinion*>(&minion->Actor()))
        raised->MakeNecromensorUnit();
}
