#pragma once
// ZUMagicSpell: the base of the ten spells. The magic controller gives a new
// spell the battle it is cast in and itself before InitInfo; a spell keeps
// both by weak handle and does nothing once the battle is gone.
//
// The strength level of spawned minions and the attack value of the
// projectile spells depend on the battle's mode and on the caster's side.
#include "battle/ZUBaseActor.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "weapons/IMagicCaller.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUEffectData.h"

class ZUMagicController;

class ZUMagicSpell : public engine::Component, public IMagicCaller {
public:
    void SetHost(IWeaponHost* host) { m_gc = host; }
    IWeaponHost* GetHost() const { return m_gc.get(); }
    void SetMagicController(ZUMagicController* magicC);
    ZUMagicController* GetMagicController() const;

    void InitInfo() override {}

    // STAGE: the current stage; DUNGEON: the dungeon's level; PVP: the
    // caster's own side's average reinforcement + 1.
    static int GetStrengthLevel(IWeaponHost* host, const ZUBaseActor* caster);
    // STAGE: (p0, p1) as they are; DUNGEON: GetProperAtk(dungeonBase, the
    // dungeon's level); PVP: GetProperAtk(pvpBase, at least 1 and the other
    // side's average reinforcement).
    static void GetAttackValue(IWeaponHost* host, const ZUBaseActor* caster, int p0, int p1, int dungeonBase,
                               int pvpBase, int& atkF, int& atkJ);

protected:
    // Adds this frame's time to elapse; true (and elapse back to zero) once
    // it reaches interval, so a spell steps at most once a frame.
    static bool StepDue(float& elapse, float interval);

    // Gives the effect, through one ability of the battle's pool, to every
    // alive minion it may touch (harmful kinds the caster's enemies, helpful
    // kinds its side). False when the pool gives none (a rebuild).
    bool RunGlobalEffect(ZUBaseActor* caster, const ZUEffectData& effect);

private:
    engine::Ref<IWeaponHost> m_gc;
    engine::Ref<engine::Component> m_magicC;
};
