// What the player's and the opponent's magic ask of the battle.
#include "battle/ZUGameController.h"

#include "battle/IMinion.h"
#include "battle/ZUMinion.h"

namespace {
// Ids drawn before giving up on one that no owned minion uses.
constexpr int MAX_ID_DRAWS = 1000;

// Gives null for a null actor and for one that is not a ZUMinion, so the callers below turn into a
// quiet no-op in both cases.
ZUMinion* AsZUMinion(ZUBaseActor* actor) { return dynamic_cast<ZUMinion*>(actor); }
} // namespace

// Reset clears m_isFighting first and sets it again only after the map, both leaders and the
// camera are done, so a half-built or failed battle refuses casts.
bool ZUGameController::IsMagicCastAllowed() const { return m_isFighting && !m_isResetingForNewIngame; }

ZUBaseActor* ZUGameController::GetLeader(bool isEnemy) const { return isEnemy ? m_enemyHero.get() : m_hero.get(); }

void ZUGameController::Start_TimerWith(engine::GameObject* target, const std::string& func, float dur,
                                       const engine::Value& obj)
{
    Start_Timer(engine::Ref<engine::GameObject>(target), func, dur, false, obj);
}

void ZUGameController::ShowEnemyMagicSilence(bool isOn)
{
    if (isOn)
        Pvp().AniFxSilentsEnemy();
    else
        Pvp().StopSilenceEnemy();
}

::TYPE_INGAME ZUGameController::GetIngameMode() const { return static_cast<::TYPE_INGAME>(m_typeIngame); }

int ZUGameController::GetSideAverageReinforce(bool isEnemySide)
{
    return isEnemySide ? Pvp().GetCurrentEnemyAverageReinforce() : Deck().GetAverageMinionReinforce();
}

// Draws until the deck accepts the id. The loop is bounded, so after MAX_ID_DRAWS redraws the last
// id is returned as it is.
uint32_t ZUGameController::NewTransientMinionId()
{
    uint32_t id = GetSeqIdForEnemy();
    for (int i = 0; i < MAX_ID_DRAWS && !Deck().CheckNewID(id); ++i)
        id = GetSeqIdForEnemy();
    return id;
}

// Spawns beside that side's leader, because no spawner is given. Null means that no minion of this
// index could be made.
ZUBaseActor* ZUGameController::SpawnMagicMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi)
{
    IMinion* minion = SpawnMinion(ally, mbi, false, 0, nullptr, false);
    return minion ? &minion->Actor() : nullptr;
}

ZUBaseActor* ZUGameController::SpawnMagicInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 pos)
{
    IMinion* minion = SpawnInstanceMinion(ally, mbi, pos);
    return minion ? &minion->Actor() : nullptr;
}

ZUBaseActor* ZUGameController::DetectStrongestEnemyGlobal(ZUBaseActor* caller)
{
    ZUBaseActor* target = nullptr;
    return DetectStrongestEnemy_Global(caller, target) ? target : nullptr;
}

bool ZUGameController::GetLastPosEnemyMinion(ZUBaseActor* caller, Vector2& pos, int& pointEnemy)
{
    return GetLastPos_EnemyMinion(caller, pos, pointEnemy);
}

Vector2 ZUGameController::GetPathPosZero(int index) const
{
    // Without a path, or with a path that has no points, the answer is the zero vector, so the
    // path is not asked for a point it lacks.
    const PathController* path = m_pathC.get();
    return path && path->GetCountPoints() > 0 ? path->GetPosFirstPos(index) : Vector2{};
}

Vector2 ZUGameController::GetPathPosLast(int index) const
{
    const PathController* path = m_pathC.get();
    return path && path->GetCountPoints() > 0 ? path->GetPos_AtLastPoint(index) : Vector2{};
}

bool ZUGameController::IsDungeonBossActor(const ZUBaseActor* actor) const
{
    const auto* minion = dynamic_cast<const IMinion*>(actor);
    return minion && minion->IsDungeonBoss();
}

void ZUGameController::MoveMinionInstantly(ZUBaseActor* minion, Vector2 pos)
{
    if (ZUMinion* m = AsZUMinion(minion))
        m->MoveInstantly(pos);
}

void ZUGameController::KillMinionForGood(ZUBaseActor* minion)
{
    if (ZUMinion* m = AsZUMinion(minion))
        m->MakeDie(true);
}

// The targeting queries walk these two lists, so a minion taken out can be neither found nor hit
// by a broad attack. Unlike TrashServant, this does not return it to the pool.
void ZUGameController::TakeOutOfAliveLists(ZUBaseActor* minion)
{
    Remove_Minion_AllAliveMinions(minion);
    RemoveActor_fromAllAliveActors(minion);
}

// The lists do not check for duplicates and removal drops one entry only, so pair each call with
// one TakeOutOfAliveLists. The minion comes back at the end of both lists, which matters to
// queries that take the first or last match.
void ZUGameController::PutBackInAliveLists(ZUBaseActor* minion)
{
    AddActor_fromAllAliveActors(minion);
    Add_Minion_AllAliveMinions(minion);
}
