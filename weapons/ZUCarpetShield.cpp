/*
 * Each use starts two things that run apart from each other: a pooled area ability that hands out
 * shields around the attacker, and the fade of the carpet itself. ResetInfo starts both, and the
 * end of the fade returns only the carpet.
 */
#include "weapons/ZUCarpetShield.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUAbility.h"

const engine::MethodTable* ZUCarpetShield::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUCarpetShield::DestroyDropedArrow2}});
    return &table;
}

void ZUCarpetShield::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    ZUWeapon::ResetInfo(target, attacker, posStart);
    SetBulletPos(posStart);
    // A reused carpet would otherwise start from the transparency its last
    // fade left.
    engine::tween::color_to(game_object(), engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f);
    ApplyAttack();
    DestroyDropedArrow();
}

void ZUCarpetShield::DestroyDropedArrow()
{
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME);
    // The timer names its handler as text, which must match the entry in method_table. With no
    // host there is no timer, so the carpet returns at once.
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", FADE_TIME);
    else
        Trash();
}

void ZUCarpetShield::DestroyDropedArrow2() { Trash(); }

void ZUCarpetShield::ApplyAttack()
{
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* attacker = m_attacker.Get();
    if (!gc || !m_target.Get() || !attacker)
        return;
    ZUAbility* ability = gc->ReuseAbility();
    if (!ability)
        return;
    // The value is 0, 0 because the effect applier counts running shields and does not sum their
    // values.
    ability->Reset_Ability(gc, attacker, gc->GetAbilityId(),
                           ZUEffectData(Defs::TYPE_EFFECT::SHIELD_PHYSIC, 0, 0, SHIELD_TIME));
    ability->RunAbility_Area(attacker, true, attacker->GetPos(), RADIUS, m_duration);
}
