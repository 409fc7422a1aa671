/*
 * Fills the resource registry with factories, each of which builds one kind of game object on
 * demand under a given parent. Weapon factories take their content from JSON: the first request
 * loads and parses the data, later ones reuse the parsed copy, and Build turns it into an object
 * through the class table. The other factories are fixed in code and only put components together.
 * Nothing is created while registering, so a bad data file shows up when its weapon is first
 * requested.
 */
#include "weapons/ZUWeaponTemplates.h"

#include <memory>
#include <optional>

#include <spdlog/spdlog.h>

#include "data/ZUDBMakerWeapons.h"
#include "engine/AudioSource.h"
#include "engine/DataResources.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUEffect.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUParticle.h"
#include "weapons/ZUMageShot.h"
#include "weapons/ZUWeapon.h"
#include "weapons/ZUWeaponClasses.h"
#include "weapons/ZUWeaponMaker.h"

using engine::json::Json;

// The index is written without padding: 7 gives "skills/skill_7.json".
std::string ZUWeaponTemplates::DataPath(int index) { return "skills/skill_" + std::to_string(index) + ".json"; }

engine::GameObject* ZUWeaponTemplates::Build(const Json& tmpl, engine::GameObject* parent, std::string_view what)
{
    std::string className = engine::json::get_text(tmpl, "class");
    const ZUWeaponClasses::Class* cls = ZUWeaponClasses::FindBuilt(className);
    // The class is checked before any object is created, so a refused template leaves nothing
    // behind under parent.
    if (!cls) {
        spdlog::error("{}: weapon class \"{}\" is {}", what, className,
                      ZUWeaponClasses::IsPending(className) ? "not built yet" : "unknown");
        return nullptr;
    }
    auto& go = engine::create_object(className, parent);
    auto& sprite = go.add_component<engine::SpriteRenderer>();
    sprite.set_sprite(engine::json::get_text(tmpl, "sprite"));
    auto& audio = go.add_component<engine::AudioSource>();
    audio.set_clip(engine::json::get_text(tmpl, "clip"));
    Json fields = engine::json::get_object(tmpl, "fields");
    // This pass only reports gaps; the weapon is still made from whatever fields are present.
    for (const ZUWeaponClasses::Field& f : cls->fields)
        if (!fields.contains(std::string(f.name)))
            spdlog::warn("{}: field {} is missing; the class default stays", what, f.name);
    // Runs last, when the sprite renderer and audio source are already on the object for the
    // weapon component to find.
    cls->make(go, fields);
    return &go;
}

void ZUWeaponTemplates::Register(engine::ResourceRegistry& registry)
{
    for (const ZUDBMakerWeapon& w : ZUDBMakerWeapons::All()) {
        const std::string path = ZUWeaponMaker::TemplatePath(w.index);
        const std::string dataPath = DataPath(w.index);
        // Read on first use and kept: owners make weapons in batches.
        auto cache = std::make_shared<std::optional<Json>>();
        // The factory holds its own copies of both paths, since the loop's strings are gone by the
        // time it runs. The cache sits behind a shared pointer so that copies of the factory fill
        // and read the same parsed data.
        registry.add(path, [path, dataPath, cache](engine::GameObject* parent) -> engine::GameObject* {
            if (!cache->has_value()) {
                std::optional<std::string> text = engine::load_data_text(dataPath);
                std::optional<Json> parsed = text ? engine::json::parse(*text) : std::nullopt;
                // A failure is not cached: this request returns null, and the next one reads the
                // file again and logs again.
                if (!parsed || !parsed->is_object()) {
                    spdlog::error("{}: {} is missing or not a JSON object", path, dataPath);
                    return nullptr;
                }
                *cache = std::move(parsed);
            }
            return Build(**cache, parent, path);
        });
    }

    registry.add(EFFECT_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("effect", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite("ability/effect");
        go.add_component<engine::Animator>();
        go.add_component<ZUEffect>();
        return &go;
    });

    registry.add(ABILITY_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("Ability", parent);
        go.add_component<ZUAbility>();
        return &go;
    });

    registry.add(HIT_BLEEDING_SMALL_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("hit_bleeding_small", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite("hit_effect/hit_bleeding_small");
        go.add_component<engine::AudioSource>().set_clip("hit_bleeding");
        auto& anim = go.add_component<engine::Animator>();
        // The hit plays once and hides itself at its end.
        anim.add_state({ZUHit::TRIGGER_HIT, HIT_DURATION, false, {{HIT_DURATION, "UnActiveGO", {}}}, ""});
        go.add_component<ZUHit>();
        return &go;
    });

    // The explosions of bombs, fireballs and meteors: shown where they land,
    // hidden again at the end of their "hit".
    for (const HitTemplate& t : EXPLOSIONS) {
        // The row is captured by value because the loop variable does not outlive the loop; its
        // views point at string literals, which do.
        registry.add(std::string(t.path), [t](engine::GameObject* parent) {
            auto& go = engine::create_object(std::string(t.name), parent);
            go.add_component<engine::SpriteRenderer>().set_sprite(std::string(t.path));
            go.add_component<engine::AudioSource>().set_clip(std::string(t.clip));
            auto& anim = go.add_component<engine::Animator>();
            // Built like the small bleeding hit, but with the hiding event at 0.6 s; state length
            // and event time must change together.
            anim.add_state({ZUHit::TRIGGER_HIT, EXPLOSION_DURATION, false, {{EXPLOSION_DURATION, "UnActiveGO", {}}}, ""});
            go.add_component<ZUHit>();
            return &go;
        });
    }

    registry.add(SHADOW_FIREBALL_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("shadow_fireball", parent);
        // The registry path doubles as the sprite name here, so changing the constant changes
        // both.
        go.add_component<engine::SpriteRenderer>().set_sprite(SHADOW_FIREBALL_PATH);
        return &go;
    });

    registry.add(PARTICLE_FIREBALL_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("particle_fireball", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite(PARTICLE_FIREBALL_PATH);
        go.add_component<engine::Animator>();
        go.add_component<ZUParticle>().SetDuration(PARTICLE_DURATION);
        return &go;
    });

    registry.add(ZONE_GROUND_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("zone_ground", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite(ZONE_GROUND_PATH);
        // ZUZoneSkill looks for a ZUMageShot on its ground mark, so the mark carries one although
        // it has no animator to play a shot.
        go.add_component<ZUMageShot>();
        return &go;
    });

    registry.add(MAGE_SHOT_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("mage_shot", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite(MAGE_SHOT_PATH);
        // The state lasts ZUMageShot::SHOW_TIME and has no events, so unlike the hits its
        // animation does not hide the object.
        go.add_component<engine::Animator>().add_state({ZUMageShot::TRIGGER_SHOT, ZUMageShot::SHOW_TIME, false, {}, ""});
        go.add_component<ZUMageShot>();
        return &go;
    });
}
