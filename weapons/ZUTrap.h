#pragma once
// ZUTrap: a hidden actor that springs when an enemy minion (or the enemy
// leader) comes within its detection reach: it shows, shakes and dies at
// once, and 0.6 s later turns invisible again and explodes, hitting the
// enemies of its side around it with the attack it was set up with and
// shaking the camera weakly. Undetectable until it springs.
//
// Set up once with InitTrapInfo; nothing in the battle places traps yet.
#include <string>

#include "battle/ZUBaseActor.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUHit.h"

class ZUTrap : public ZUBaseActor {
public:
    static constexpr int HP = 50;
    static constexpr float EXPLOSION_DELAY = 0.6f;
    static constexpr float TRASH_DELAY = 2.0f;
    static constexpr float SHAKE_DEGREES = 10.0f;
    static constexpr const char* HIT_PATH = "hit_effect/hit_cannon_4";

    void SetRadius(float radius) { m_radius_multiDamage = radius; }
    void SetReach(float reach) { m_reach_detect = reach; }
    void SetSoundDestroy(std::string clip) { m_sound_destroy = std::move(clip); }

    // gc is the battle (its weapons' and actors' side); the trap explodes
    // with the attack atkF x 1000^atkJ.
    void InitTrapInfo(IWeaponHost* gc, Defs::ZUALLY_TYPE allyIndex, int atkF, int atkJ);
    void MakeDie();
    void Explosion();
    void ApplyAttack();

    ZUHit* GetHit() const { return m_hit.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;

private:
    engine::Ref<IWeaponHost> m_weaponHost;
    engine::Ref<ZUHit> m_hit;
    float m_radius_multiDamage = 0.0f;
    std::string m_sound_destroy;
    int m_atkF = 0;
    int m_atkJ = 0;
};
