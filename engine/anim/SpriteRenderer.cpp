/*
 * Builds the list of sprites to paint by scanning the world's components afresh on each call; the
 * raw pointers carry no ownership.
 */
#include "engine/anim/SpriteRenderer.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/World.h"

namespace engine {

std::vector<SpriteRenderer*> SpriteRenderer::draw_order()
{
    std::vector<SpriteRenderer*> out;
    for (Component* c : app().world().components())
        if (c && c->is_active_and_enabled())
            if (auto* s = dynamic_cast<SpriteRenderer*>(c))
                out.push_back(s);
    // Creation order already; far (large z) first, front last.
    std::stable_sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        // Equal depths must compare as equivalent for the stable sort to keep their order: z
        // values 1, 5, 5 become 5, 5, 1 with the two fives unswapped.
        return a->game_object().world_position().z > b->game_object().world_position().z;
    });
    return out;
}

} // namespace engine
