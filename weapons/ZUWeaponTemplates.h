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
    static constexpr const char* ZONE_GROUND_PATH = "skill/zone_ground";
    static constexpr const char* MAGE_SHOT_PATH = "skill/mage_shot";

    static void Register(engine::ResourceRegistry& registry);
    // The data resource behind a skill index's template.
    static std::string DataPath(int index);
    // Makes a weapon object from a template's JSON under parent; null (and
    // an error naming `what`) for a class that is unknown or not built.
    static engine::GameObject* Build(const engine::json::Json& tmpl, engine::GameObject* parent, std::string_view what);
};
