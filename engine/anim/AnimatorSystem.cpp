/*
 * Keeps weak references to animators sorted by creation order and advances the active, enabled
 * ones with the frame delta once per animator phase.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace engine {

AnimatorSystem& AnimatorSystem::instance() { return app().service<AnimatorSystem>(); }

AnimatorSystem::AnimatorSystem()
{
    app().add_system(Phase::Animators, [this] { advance(); });
}

void AnimatorSystem::add(Animator& animator)
{
    // Must come first: the search below dereferences every entry.
    std::erase_if(m_animators, [](const Ref<Animator>& r) { return !r; });
    auto order = animator.creation_order();
    auto at = std::find_if(m_animators.begin(), m_animators.end(),
                           [&](const Ref<Animator>& r) { return r->creation_order() > order; });
    m_animators.insert(at, Ref<Animator>(&animator));
}

void AnimatorSystem::advance()
{
    double dt = app().time().delta_time();
    // Events may wake new animators, which changes m_animators; the copy leaves those for the next
    // phase.
    auto snapshot = m_animators;
    for (auto& r : snapshot)
        if (auto* a = r.get(); a && a->is_active_and_enabled())
            a->advance(dt);
    std::erase_if(m_animators, [](const Ref<Animator>& r) { return !r; });
}

} // namespace engine
