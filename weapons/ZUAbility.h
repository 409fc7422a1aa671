#pragma once
// ZUAbility: how a status effect reaches minions. A pooled component of the
// template "ability/Ability", taken from the host, loaded with one effect
// description, an owner and a fresh id (Reset_Ability), then run one way:
//
//   RunAbility_Direct(target)  one minion; back to the pool at once
//   RunAbility_Global()        every alive minion of the fitting side; back
//   RunAbility_Area(...)       a circle for a duration: stays out, re-checks
//                              every 0.5 s and keeps its effects running on
//                              the minions inside; may follow an actor and
//                              ends when that actor dies
//
// Good kinds go to the owner's side (the owner included), bad kinds to its
// enemies. A direct effect aimed at the wrong side is logged and skipped.
#include <vector>

#include "battle/ZULifeRef.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUEffectData.h"

class IEffectable;

class ZUAbility : public engine::Component {
public:
    static constexpr float TIME_DOT_UPDATE = 0.5f;

    void Reset_Ability(IWeaponHost* gc, ZUBaseActor* owner, int id, const ZUEffectData& effectData);
    void RunAbility_Direct(ZUBaseActor* target);
    void RunAbility_Global();
    void RunAbility_Area(ZUBaseActor* target, bool isFollow, Vector2 pos, float radius, float duration);

    // Good kinds for friends of the owner, bad kinds for its enemies; false
    // for an actor that carries no effects.
    bool IsEffectableActor(ZUBaseActor* target) const;
    bool IsGoodAbility() const { return ZUEffectData::IsGoodType(m_effectData.m_typeEffect); }

    Defs::TYPE_ABILIY GetTypeAbility() const { return m_typeAbility; }
    int GetIdAbility() const { return m_idAbility; }
    const ZUEffectData& GetEffectData() const { return m_effectData; }
    // The area's centre.
    Vector2 GetCentre() const;
    // The minions the area has given its effect to and still keeps.
    std::vector<ZUBaseActor*> GetEffectedActors() const;

    // The effect carrier behind an actor, or null (towers, portals).
    static IEffectable* AsEffectable(ZUBaseActor* actor);

protected:
    void update() override;

private:
    void RunAbility(ZUBaseActor* target);
    void Trash();
    void RecheckArea();
    bool IsListed(const ZUBaseActor* minion) const;

    engine::Ref<IWeaponHost> m_gc;
    ZUActorRef m_owner;
    Defs::TYPE_ABILIY m_typeAbility = Defs::TYPE_ABILIY::NONE;
    int m_idAbility = 0;
    ZUEffectData m_effectData;
    std::vector<ZUActorRef> m_effectedActors;
    float m_radius = 0.0f;
    float m_duration = 0.0f;
    float m_elapsedTime = 0.0f;
    bool m_isFollow = false;
    ZUActorRef m_targetFollow;
    float m_dotUpdate_elapsedTime = 0.0f;
};
