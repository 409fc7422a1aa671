/*
 * Fires a beam in one ResetInfo call, which draws it, deals the attack and shows the hit. Two
 * timed steps then end it: delayFinished stops the following and starts a tween, and the tween's
 * completion sends TrashRangeWeapon. Between them update re-aims the beam while m_isMoving holds.
 * The hit effect is made once and only switched on and off afterwards.
 */
#include "weapons/ZURay.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/tween/Tweens.h"

const engine::MethodTable* ZURay::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"delayFinished", &ZURay::delayFinished},
                                                     {"TrashRangeWeapon", &ZURay::TrashRangeWeapon}});
    return &table;
}

void ZURay::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    const std::string path = HitPath();
    // A repeated call keeps the hit it already has. An empty path leaves m_hit null, which ShowHit
    // and TrashRangeWeapon both allow for.
    if (m_hit || path.empty())
        return;
    IWeaponHost* gc = m_gc.get();
    engine::GameObject* root = gc ? gc->GetAllObjectsRoot() : nullptr;
    if (engine::GameObject* hit = engine::app().resources().instantiate(path, root)) {
        m_hit = hit->get<ZUHit>();
        hit->set_active(false);
    }
}

void ZURay::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    SetBulletPos(posStart);
    m_attacker = attacker;
    m_target = target;
    m_posStart = posStart;
    // Without a target the beam starts and ends at posStart.
    const Vector2 to = target ? target->GetPos_Core() : posStart;
    HeadFromTo(posStart, to);
    LinkFromTo(m_height, posStart, to);
    m_isMoving = true;
    // The attack goes before the effect, so a ShowHit override can tell whether the target
    // survived.
    ApplyAttack();
    ShowHit(to);
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "delayFinished", m_delayFinished);
    else
        TrashRangeWeapon();
}

void ZURay::ShowHit(Vector2 to)
{
    ZUHit* hit = m_hit.get();
    if (!hit)
        return;
    hit->game_object().set_active(true);
    hit->SetFXPos(to);
    hit->Hit(m_target.Get(), true);
}

void ZURay::update()
{
    ZUWeapon::update();
    if (m_isMoving)
        ToMove();
}

void ZURay::ToMove()
{
    // A target that is gone leaves the beam where it last pointed.
    const ZUBaseActor* target = m_target.Get();
    if (!target)
        return;
    // Only the far end follows the target; the start stays at m_posStart even if the attacker
    // moves.
    const Vector2 to = target->GetPos_Core();
    HeadFromTo(m_posStart, to);
    LinkFromTo(m_height, m_posStart, to);
}

void ZURay::delayFinished()
{
    m_isMoving = false;
    // The tween runs to alpha 1, not 0: its completion is what sends the ray back.
    engine::tween::alpha_to(game_object(), 1.0f, END_TWEEN).on_complete_send(&game_object(), "TrashRangeWeapon");
}

void ZURay::TrashRangeWeapon()
{
    if (ZUHit* hit = m_hit.get())
        hit->UnActiveGO();
    Trash();
}

void ZURay::ApplyAttack() { AttackTargetDirect(); }
