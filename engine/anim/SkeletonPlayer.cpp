/*
 * Keeps a list of references to skeletons and steps the active ones with the frame delta when the
 * Skeletal phase runs. References whose skeleton is gone read as null and are swept out by both
 * add and advance.
 */
#include "engine/anim/SkeletonPlayer.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Time.h"
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

SkeletonPlayer& SkeletonPlayer::instance() { return app().service<SkeletonPlayer>(); }

SkeletonPlayer::SkeletonPlayer()
{
    app().add_system(Phase::Skeletal, [this] { advance(); });
}

void SkeletonPlayer::add(SkeletonAnimation& skeleton)
{
    // Must come first: the search below dereferences every reference.
    std::erase_if(m_skeletons, [](const Ref<SkeletonAnimation>& r) { return !r; });
    auto order = skeleton.creation_order();
    // With orders 3 and 7 in the list, a new 5 goes before the 7; if none is later it goes at the
    // end.
    auto at = std::find_if(m_skeletons.begin(), m_skeletons.end(),
                           [&](const Ref<SkeletonAnimation>& r) { return r->creation_order() > order; });
    m_skeletons.insert(at, Ref<SkeletonAnimation>(&skeleton));
}

void SkeletonPlayer::advance()
{
    double dt = app().time().delta_time();
    // Event handlers may reach add while this loop runs; walking a copy keeps the iteration valid,
    // and a newcomer waits for the next call.
    auto snapshot = m_skeletons;
    bool dead = false;
    for (auto& r : snapshot) {
        auto* s = r.get();
        if (!s) {
            dead = true;
            continue;
        }
        if (s->is_active_and_enabled())
            s->advance(dt);
    }
    if (dead)
        std::erase_if(m_skeletons, [](const Ref<SkeletonAnimation>& r) { return !r; });
}

} // namespace engine
