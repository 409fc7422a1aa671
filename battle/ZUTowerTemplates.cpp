/*
 * Registers one factory per tower kind under its resource path. Running a factory builds the scene
 * object with skeleton and audio source, then adds a shooting tower or a barrack and hands it the
 * template values. InitTowerInfo is not called here; it has to follow, and it looks up the
 * skeleton and audio source added here.
 */
#include "battle/ZUTowerTemplates.h"

#include "battle/ZUTower.h"
#include "battle/ZUTowerGuard.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SkeletonAnimation.h"

namespace {

struct TowerKind {
    std::string_view name;
    ZUTower::Template t;
    // Above 0 this selects ZUTowerGuard and gives its number of guards; 0 selects a plain ZUTower.
    int guards = 0;
};

// Reach, relax, magic, may shoot, weapon: the tower sheet's rows.
const std::array<TowerKind, 4> KINDS{{
    {"tower_magic", {600.0f, 1.5f, true, true, 2, "sound/tower_destroy"}, 0},
    {"tower_cannon", {550.0f, 2.5f, false, true, 3, "sound/tower_destroy"}, 0},
    {"tower_barrack_3", {500.0f, 1.0f, false, false, 0, "sound/tower_destroy"}, 3},
    {"tower_barrack_1", {500.0f, 1.0f, false, false, 0, "sound/tower_destroy"}, 1},
}};

} // namespace

void ZUTowerTemplates::RegisterTemplates(engine::ResourceRegistry& registry)
{
    for (const TowerKind& kind : KINDS) {
        const std::string path = PathOf(kind.name);
        // path and kind are captured by value, because the factory may run after this loop's
        // variables are gone.
        registry.add(path, [path, kind](engine::GameObject* parent) {
            auto& root = engine::create_object(std::string(kind.name), parent);
            root.add_component<engine::SkeletonAnimation>().set_skeleton(path);
            root.add_component<engine::AudioSource>();
            if (kind.guards > 0) {
                auto& barrack = root.add_component<ZUTowerGuard>();
                barrack.SetTemplate(kind.t);
                // Guards step out in front of the barrack, toward the road.
                barrack.SetGuards(GUARD_INDEX, kind.guards, {0.0f, -40.0f});
            } else {
                root.add_component<ZUTower>().SetTemplate(kind.t);
            }
            return &root;
        });
    }
}
