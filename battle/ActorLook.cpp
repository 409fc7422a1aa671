/*
 * Gives an actor without art a placeholder look. Apply finds the object that draws the actor, adds
 * a PlaceholderLook there or reuses the present one, then sets tint, shape and rank from the
 * actor's side and type. An actor with nothing to draw is left alone.
 */
#include "battle/ActorLook.h"

#include "battle/DisplayBar.h"
#include "battle/ZUMinion.h"
#include "battle/ZUPortal.h"
#include "battle/ZUPortalBoss.h"
#include "battle/ZUTower.h"
#include "engine/GameObject.h"
#include "engine/anim/PlaceholderLook.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SpriteRenderer.h"

namespace ActorLook {
namespace {

constexpr engine::Color kAlliance{0.30f, 0.58f, 0.98f, 1.0f};
constexpr engine::Color kEnemy{0.92f, 0.32f, 0.26f, 1.0f};
constexpr engine::Color kNeutral{0.70f, 0.70f, 0.70f, 1.0f};
constexpr int kShades = 5;

// The object that draws the actor: its skeleton, else its first sprite
// that is not part of the hit-point bar.
engine::GameObject* Body(ZUBaseActor& actor)
{
    // The root's own sprite goes before those of the children; children carrying a DisplayBar are
    // skipped, or the bar would be taken for the body.
    engine::GameObject& root = actor.game_object();
    if (auto* skeleton = root.get_in_children<engine::SkeletonAnimation>(true))
        return &skeleton->game_object();
    if (root.get<engine::SpriteRenderer>())
        return &root;
    for (engine::GameObject* child : root.children())
        if (child && !child->get<DisplayBar>())
            if (auto* sprite = child->get_in_children<engine::SpriteRenderer>(true))
                return &sprite->game_object();
    return nullptr;
}

engine::Color SideColour(const ZUBaseActor& actor, int kind)
{
    const engine::Color base = actor.GetAllyIndex() == Defs::ZUALLY_TYPE::ALLIANCE ? kAlliance
                               : actor.GetAllyIndex() == Defs::ZUALLY_TYPE::ENEMY  ? kEnemy
                                                                                   : kNeutral;
    // Kinds of one side differ in brightness, never in hue.
    const float k = 0.72f + 0.07f * static_cast<float>(((kind % kShades) + kShades) % kShades);
    // The double modulo keeps negative kinds in 0..4: kind 7 gives shade 2 and k = 0.86, kind -1
    // gives shade 4 and k = 1.0.
    return {base.r * k, base.g * k, base.b * k, 1.0f};
}

} // namespace

void Apply(ZUBaseActor& actor)
{
    engine::GameObject* body = Body(actor);
    if (!body)
        return;
    auto* look = body->get<engine::PlaceholderLook>();
    if (!look)
        look = &body->add_component<engine::PlaceholderLook>();
    look->tint = SideColour(actor, actor.GetIndex());
    // Cleared first because a reused look still holds the rank of its last spawn.
    look->rank = 0;
    // Tested before ZUPortal, so an actor that is both gets the boss's diamond.
    if (dynamic_cast<ZUPortalBoss*>(&actor)) {
        look->shape = engine::PlaceholderLook::Shape::Diamond;
        look->rank = 3;
    } else if (dynamic_cast<ZUPortal*>(&actor)) {
        look->shape = engine::PlaceholderLook::Shape::Round;
    } else if (dynamic_cast<ZUTower*>(&actor)) {
        look->shape = engine::PlaceholderLook::Shape::Tall;
    } else if (auto* minion = dynamic_cast<ZUMinion*>(&actor)) {
        look->shape = minion->IsDungeonBoss() ? engine::PlaceholderLook::Shape::Diamond
                                              : engine::PlaceholderLook::Shape::Box;
        // One more than the rank, so a minion of rank 0 still differs from the 0 of towers and
        // portals.
        look->rank = minion->GetRank() + 1;
    }
}

} // namespace ActorLook
