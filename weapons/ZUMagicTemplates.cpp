/*
 * Registers factories that build spell objects on demand. Each magic index gets a path, and its
 * factory creates an object under the given parent, adds an audio source and lets the SPELLS entry
 * of that index add the rest. Two sprite objects for the teleport are registered beside them.
 */
#include "weapons/ZUMagicTemplates.h"

#include <functional>

#include "data/Defs.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "weapons/MagicArrowRain.h"
#include "weapons/MagicFireballs.h"
#include "weapons/MagicFreeze.h"
#include "weapons/MagicHealAngel.h"
#include "weapons/MagicMorph.h"
#include "weapons/MagicShieldMagic.h"
#include "weapons/MagicShieldPhysic.h"
#include "weapons/MagicSilence.h"
#include "weapons/MagicSpawnArmor.h"
#include "weapons/MagicTeleport.h"

namespace {
using AddSpell = std::function<void(engine::GameObject&)>;

// Wraps one component type in a function, so that spells of different types fit one table.
template <class Spell>
AddSpell Plain()
{
    return [](engine::GameObject& go) { go.add_component<Spell>(); };
}

// By magic index.
const AddSpell SPELLS[Defs::TOTAL_MAGICS] = {
    Plain<MagicSpawnArmor>(),
    Plain<MagicArrowRain>(),
    Plain<MagicHealAngel>(),
    Plain<MagicFreeze>(),
    Plain<MagicShieldPhysic>(),
    Plain<MagicFireballs>(),
    Plain<MagicShieldMagic>(),
    Plain<MagicTeleport>(),
    [](engine::GameObject& go) {
        // Sprite and animator go on first, so they are already there when MagicMorph is added.
        go.add_component<engine::SpriteRenderer>().set_sprite("magic/morph_bolt");
        go.add_component<engine::Animator>();
        go.add_component<MagicMorph>();
    },
    Plain<MagicSilence>(),
};
} // namespace

std::string ZUMagicTemplates::TemplatePath(int index) { return PATH_PREFIX + std::to_string(index); }

void ZUMagicTemplates::Register(engine::ResourceRegistry& registry)
{
    for (int i = 0; i < Defs::TOTAL_MAGICS; ++i) {
        // i is captured by value because the factory can run after the loop variable is gone. For
        // 8, the path magics/magic_8 builds the object magic_8 with the morph's entry.
        registry.add(TemplatePath(i), [i](engine::GameObject* parent) {
            auto& go = engine::create_object("magic_" + std::to_string(i), parent);
            go.add_component<engine::AudioSource>();
            // An index without an entry would hold an empty function, and calling it throws.
            SPELLS[i](go);
            return &go;
        });
    }
    registry.add(MagicTeleport::PORTAL_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("teleport", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite(MagicTeleport::PORTAL_PATH);
        return &go;
    });
    registry.add(MagicTeleport::HIT_PATH, [](engine::GameObject* parent) {
        auto& go = engine::create_object("hit_teleport", parent);
        go.add_component<engine::SpriteRenderer>().set_sprite(MagicTeleport::HIT_PATH);
        return &go;
    });
}
