/*
 * Plays a rock's whole life from ResetInfo: it is laid under the target, strikes through
 * ApplyAttack, then fades while a timer counts down to its return. Damage is dealt directly
 * through the host, while the stun is a separate ability borrowed from it, so the damage can land
 * without a stun.
 */
#include "weapons/ZURock.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUCameraShake.h"

const engine::MethodTable* ZURock::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZURock::DestroyDropedArrow2}});
    return &table;
}

void ZURock::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    ZUWeapon::ResetInfo(target, attacker, posStart);
    // Placed before ApplyAttack, which centres its damage on GetPos().
    SetUnderPos(target ? target->GetPos() : posStart);
    // Opaque first: the fade below replaces this tween, never the reverse.
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    ApplyAttack();
    DestroyDropedArrow();
}

// Tween and timer share FADE_TIME, so the rock goes back as the fade ends. Without a host it goes
// back at once.
void ZURock::DestroyDropedArrow()
{
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME);
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", FADE_TIME);
    else
        Trash();
}

void ZURock::DestroyDropedArrow2() { Trash(); }

void ZURock::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* attacker = m_attacker.Get();
    if (gc) {
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), GetPos(),
                                m_radius_multiDamage, true, false);
        ZUBaseActor* target = m_target.Get();
        Vector2 attackPos;
        // Of the attack circle only the centre is used; the stun's radius is m_radius_multiDamage,
        // like the damage.
        float attackRadius = 0.0f;
        // The stun is centred on the attacker's attack point, not on the rock.
        if (target && attacker && ZUAbility::AsEffectable(attacker) &&
            gc->GetAttackCircle(attacker, attackPos, attackRadius)) {
            // With no ability to be had, the stun is dropped and the damage stands.
            if (ZUAbility* ability = gc->ReuseAbility()) {
                ability->Reset_Ability(gc, attacker, gc->GetAbilityId(),
                                       ZUEffectData(Defs::TYPE_EFFECT::STUN, 0, 0, m_duration));
                // A target that cannot take effects is passed as null, and the stun still runs at
                // attackPos.
                ZUBaseActor* follow = ZUAbility::AsEffectable(target) ? target : nullptr;
                ability->RunAbility_Area(follow, false, attackPos, m_radius_multiDamage, 0.0f);
            }
        }
    }
    ZUCameraShake::ShakeWeak();
}
