/*
 * Runs one showing of a reusable particle. InitInfo stores the handles once; each Reset then
 * places the particle, starts its return timer and starts the alpha tween. Timer and tween both
 * call back by name through method_table, so the strings there must match those passed to
 * Start_Timer and value_send.
 */
#include "weapons/ZUParticle.h"

#include <algorithm>

#include "battle/ZUZOrderController.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "weapons/IReuserParticle.h"
#include "weapons/IWeaponHost.h"

const engine::MethodTable* ZUParticle::method_table() const
{
    static const engine::MethodTable table(
        nullptr, {{"Trash", &ZUParticle::Trash}, {"OnColorUpdated", &ZUParticle::OnColorUpdated}});
    return &table;
}

void ZUParticle::InitInfo(IReuserParticle* reuser, IWeaponHost* host)
{
    // Only a duration set before this call is raised to the minimum: 0.2 becomes 0.5 here, but
    // would stay 0.2 if set afterwards.
    _duration = std::max(MIN_DURATION, _duration);
    _reuser = reuser;
    m_gc = host;
    _anim = game_object().get<engine::Animator>();
    _spriteR = game_object().get<engine::SpriteRenderer>();
}

void ZUParticle::Reset(Vector2 pos)
{
    game_object().set_local_position({pos.x, pos.y, ZUZOrderController::GetZOrderForBullet(pos)});
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "Trash", _duration);
    // The last showing faded the sprite out, so it must be made opaque again.
    if (engine::SpriteRenderer* sprite = _spriteR.get())
        sprite->set_color(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    if (engine::Animator* anim = _anim.get())
        anim->set_trigger(TRIGGER_ON);
    // Runs as long as the timer above, so alpha nears 0 as Trash comes due.
    engine::tween::value_send(game_object(), 1.0f, 0.0f, _duration, "OnColorUpdated");
    if (!m_gc.get())
        Trash(); // no battle to time it: nothing to show
}

void ZUParticle::OnColorUpdated(float a)
{
    if (engine::SpriteRenderer* sprite = _spriteR.get())
        sprite->set_alpha(a);
}

void ZUParticle::Trash()
{
    if (IReuserParticle* reuser = _reuser.get())
        reuser->TrashParticle(this);
}
