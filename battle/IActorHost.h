#pragma once
// IActorHost: what the actor bases ask of the battle they fight in. The
// battle controller implements it; tests use a small fake. The defaults are
// the rules of a battle with nothing else in it, so a host overrides only
// what it owns (the lists, the timers, the pools, the reward).
//
// Hosts are components (or other engine objects): actors keep them by weak
// handle, and an actor without a live host still takes damage and dies, but
// nothing outside it hears of it.
class ZUBase;
class ZUBaseActor;
class ZUBattleLog;

namespace engine {
class GameObject;
}

class IActorHost {
public:
    virtual ~IActorHost() = default;

    // Both exist and their sides differ (ZUAllyController).
    virtual bool IsEnemy(const ZUBase* caller, const ZUBase* other) const;
    // The caller's current target; SetMyTarget makes hubo its target.
    virtual ZUBaseActor* GetMyTarget(ZUBaseActor* my) const;
    virtual void SetMyTarget(ZUBaseActor* my, ZUBaseActor* hubo);
    // The first detectable enemy minion within the caller's reach, else the
    // enemy leader within reach; none by default.
    virtual ZUBaseActor* DetectEnemyMinion(ZUBaseActor* /*caller*/) { return nullptr; }
    // Stops every named timer whose target is the object.
    virtual void Stop_TimerAll(engine::GameObject* /*target*/) {}
    // The kill reward when the actor was an enemy of the player's side.
    virtual void CheckRewardKillEnemy(ZUBaseActor* /*actor*/) {}
    // The actor leaves the lists of the living; a minion goes back to its
    // pool after trashDuration seconds (at once when 0 or less).
    virtual void TrashServant(int /*index*/, ZUBaseActor* /*actor*/, float /*trashDuration*/) {}
    // The battle's event log, or null when nobody records.
    virtual ZUBattleLog* GetBattleLog() { return nullptr; }
};
