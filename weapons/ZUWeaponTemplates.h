#pragma once
// ZUWeaponTemplates: the object templates of weapons, effects and abilities.
//
//   "skill/skill_{N}"               from the data "skills/skill_{N}.json"
//                                   (read once per path) for every weapon
//                                   index the data file may name
//   "ability/effect"                a status effect: ZUEffect and an animator
//   "ability/Ability"               an ability: ZUAbility, no visuals
//   "hit_effect/hit_bleeding_small" the arrows' hit: ZUHit, whose "hit"
//                                   animation ends with UnActiveGO
//   "hit_effect/hit_cannon_4", "hit_effect/hit_bomb",
//   "hit_effect/hit_fireball", "hit_effect/hit_meteo",
//   "hit_effect/hit_tesla"
//                                   explosions, the same way
//   "hit_effect/shadow_fireball"    the fireball's shadow: a sprite
//   "hit_effect/particle_fireball"  a fireball's trail particle (ZUParticle)
//   "skill/zone_ground"             a zone's ground mark: ZUMageShot
//   "skill/mage_shot"               a zone's or the rain's shot visual:
//                                   ZUMageShot with a "shot" animation
//
// A skill template naming a class that is not built yet makes nothing and
// logs it, so its owner fires nothing.
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {
class GameObject;
class ResourceRegistry;
}

class ZUWeaponTemplates {
public:
    static constexpr const char* EFFECT_PATH = "ability/effect";
    static constexpr const char* ABILITY_PATH = "ability/Ability";
    static constexpr const char* HIT_BLEEDING_SMALL_PATH = "hit_effect/hit_bleeding_small";
    static constexpr float HIT_DURATION = 0.35f;
    static constexpr const char* HIT_METEO_PATH = "hit_effect/hit_meteo";
    static constexpr const char* SHADOW_FIREBALL_PATH = "hit_effect/shadow_fireball";
    static constexpr const char* PARTICLE_FIREBALL_PATH = "hit_effect/particle_fireball";
    static constexpr float EXPLOSION_DURATION = 0.6f;
    static constexpr float PARTICLE_DURATION = 0.6f;
    struct HitTemplate {
        std::string_view path;
        std::string_view name;
        std::string_view clip;
    };
    static constexpr HitTemplate EXPLOSIONS[] = {
        {"hit_effect/hit_cannon_4", "hit_cannon_4", "hit_cannon"},
        {"hit_effect/hit_bomb", "hit_bomb", "hit_bomb"},
        {"hit_effect/hit_fireball", "hit_fireball", "hit_fireball"},
        {HIT_METEO_PATH, "hit_meteo", "hit_meteo"},
        {"hit_effect/hit_tesla", "hit_tesla", "hit_tesla"},
    };
    static constexpr const char* ZONE_GROUND_PATH = "skill/zone_ground";
    static constexpr const char* MAGE_SHOT_PATH = "skill/mage_shot";

    static void Register(engine::ResourceRegistry& registry);
    // The data resource behind a skill index's template.
    static std::string DataPath(int index);
    // Makes a weapon object from a template's JSON under parent; null (and
    // an error naming `what`) for a class that is unknown or not built.
    static engine::GameObject* Build(const engine::json::Json& tmpl, engine::GameObject* parent, std::string_view what);
};
