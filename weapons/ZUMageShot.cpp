/*
 * Plays the shot animation and has the host's timer call DelayTrash by name, which returns the
 * shot through its IMageTrash owner.
 */
#include "weapons/ZUMageShot.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

const engine::MethodTable* ZUMageShot::method_table() const
{
    // The key must equal the string given to Start_Timer.
    static const engine::MethodTable table(nullptr, {{"DelayTrash", &ZUMageShot::DelayTrash}});
    return &table;
}

void ZUMageShot::Init(IMageTrash* trasher, IWeaponHost* host)
{
    _trasher = trasher;
    m_gc = host;
}

void ZUMageShot::Shot()
{
    if (auto* anim = game_object().get<engine::Animator>())
        anim->set_trigger(TRIGGER_SHOT);
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "DelayTrash", SHOW_TIME);
}

void ZUMageShot::DelayTrash()
{
    if (_trasher)
        _trasher->TrashRange(this);
}
