/*
 * Adds a factory for each minion index and one for the provoke mark to the resource registry;
 * objects are built only when a factory is called with a parent. The minion path from PathOf
 * serves as both registry key and skeleton name, so the two must stay the same.
 */
#include "battle/ZUMinionTemplates.h"

#include "battle/ZUMinion.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/SkeletonAnimation.h"

std::string ZUMinionTemplates::PathOf(int indexMinion) { return "minions/minion_" + std::to_string(indexMinion); }

void ZUMinionTemplates::RegisterTemplates(engine::ResourceRegistry& registry)
{
    for (int i = 0; i < COUNT_MINIONS; ++i) {
        const std::string path = PathOf(i);
        // The path and index are captured by copy because the factory is called after the loop has
        // moved on.
        registry.add(path, [path, i](engine::GameObject* parent) {
            auto& root = engine::create_object("minion_" + std::to_string(i), parent);
            root.add_component<engine::SkeletonAnimation>().set_skeleton(path);
            root.add_component<engine::AudioSource>();
            root.add_component<ZUMinion>();
            return &root;
        });
    }
    registry.add(PROVOKE_EFFECT_PATH, [](engine::GameObject* parent) {
        auto& root = engine::create_object("provokeEffect", parent);
        root.add_component<engine::SpriteRenderer>().set_sprite("ability/provokeEffect");
        return &root;
    });
}
