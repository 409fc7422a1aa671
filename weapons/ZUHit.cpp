/*
 * Plays an impact effect and, while isHitting is set, moves it onto the target's core every frame
 * until UnActiveGO ends the following and hides the object.
 */
#include "weapons/ZUHit.h"

#include "battle/ZUBase.h"
#include "battle/ZUZOrderController.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

const engine::MethodTable* ZUHit::method_table() const
{
    // Lets a caller that knows only the name reach the method.
    static const engine::MethodTable table(nullptr, {{"UnActiveGO", &ZUHit::UnActiveGO}});
    return &table;
}

void ZUHit::Hit(ZUBase* target, bool isBelong)
{
    // Raised but never lowered here: a later call without isBelong does not end a following under
    // way.
    if (isBelong)
        isHitting = true;
    m_target = target;
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play();
    if (auto* anim = game_object().get<engine::Animator>())
        anim->set_trigger(TRIGGER_HIT);
}

void ZUHit::update()
{
    if (!isHitting)
        return;
    // A target that died and was reused is no longer followed.
    if (const ZUBase* target = m_target.Get())
        SetFXPos(target->GetPos_Core());
}

void ZUHit::SetFXPos(Vector2 pos)
{
    game_object().set_world_position({pos.x, pos.y, ZUZOrderController::GetZOrderForFX(pos)});
}

void ZUHit::SetBulletPos(Vector2 pos)
{
    game_object().set_world_position({pos.x, pos.y, ZUZOrderController::GetZOrderForBullet(pos)});
}

void ZUHit::UnActiveGO()
{
    isHitting = false;
    game_object().set_active(false);
}
