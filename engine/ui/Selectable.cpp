/*
 * Constructing a control calls UIEvents::instance(); can_interact asks afresh on each call, so
 * nothing cached can go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace engine {

Selectable::Selectable() { UIEvents::instance(); }

bool Selectable::can_interact() const
{
    return m_interactable && enabled() && is_active_and_enabled() && game_object().active_in_hierarchy();
}

} // namespace engine
