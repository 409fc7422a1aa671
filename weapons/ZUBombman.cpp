/*
 * Sets off a blast on the spot, all within ResetInfo: place the bomb, make it opaque, show the
 * effect and deal the damage, then start the fade. No update takes part, and the target matters
 * only to the effect, since the blast is centred on m_pos. After FADE_TIME the object is switched
 * off so that it can be fired again.
 */
#include "weapons/ZUBombman.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/tween/Tweens.h"
#include "weapons/ZUCameraShake.h"

namespace {
const engine::Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
}

const engine::MethodTable* ZUBombman::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DestroyDropedArrow2", &ZUBombman::DestroyDropedArrow2}});
    return &table;
}

void ZUBombman::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    if (!m_hit) {
        if (engine::GameObject* hit = engine::app().resources().instantiate(HIT_BOMB, &game_object())) {
            // The scale is applied only when the effect is created, so SetScale has to be called
            // before the first InitInfo.
            hit->set_local_scale({m_scale, m_scale, 1.0f});
            m_hit = hit->get<ZUHit>();
            hit->set_active(false);
        }
    }
}

void ZUBombman::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    ZUWeapon::ResetInfo(target, attacker, posStart);
    SetBulletPos(posStart);
    // Opaque first, then the fade: a white set after it would cut the fade.
    engine::tween::color_to(game_object(), kOpaqueWhite, 0.0f);
    ApplyAttack();
    DestroyDropedArrow();
}

void ZUBombman::ApplyAttack()
{
    if (ZUHit* hit = m_hit.get()) {
        hit->SetBulletPos(m_pos);
        hit->game_object().set_active(true);
        hit->Hit(m_target.Get(), false);
    }
    if (IWeaponHost* gc = m_gc.get()) {
        const ZUBaseActor* attacker = m_attacker.Get();
        gc->Attack_Broad_object(attacker, m_value.m_atkF, m_value.m_atkJ, attacker && attacker->IsMagicAtk(), m_pos,
                                m_radius_multiDamage, true, false);
    }
    ZUCameraShake::ShakeNormal();
}

void ZUBombman::DestroyDropedArrow()
{
    engine::tween::alpha_to(game_object(), 0.0f, FADE_TIME);
    // The timer lasts as long as the fade, so the bomb is switched off when it has become
    // transparent; without a host it is switched off at once.
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DestroyDropedArrow2", FADE_TIME);
    else
        DestroyDropedArrow2();
}

void ZUBombman::DestroyDropedArrow2()
{
    m_isMoving = false;
    game_object().set_active(false);
}
