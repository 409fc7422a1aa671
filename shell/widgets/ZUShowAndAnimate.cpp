/*
 * Looks up the object's animator once in awake for Show to use, and lists Show in the method table
 * under its name.
 */
#include "shell/widgets/ZUShowAndAnimate.h"

#include "engine/GameObject.h"

void ZUShowAndAnimate::awake()
{
    m_anim = game_object().get<engine::Animator>();
}

void ZUShowAndAnimate::Show()
{
    // Without an animator the call does nothing.
    if (auto* anim = m_anim.get())
        anim->set_trigger("show");
}

const engine::MethodTable* ZUShowAndAnimate::method_table() const
{
    // Built on the first call and then shared by all instances.
    static const engine::MethodTable t(Component::method_table(), {{"Show", &ZUShowAndAnimate::Show}});
    return &t;
}
