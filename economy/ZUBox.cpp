#include "economy/ZUBox.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void ZUBox::RegisterTemplate(engine::ResourceRegistry& registry)
{
    registry.add(PATH, [](engine::GameObject* parent) {
        auto& root = engine::create_object("Box", parent);
        auto& body = engine::create_object("sprite", &root);
        body.set_local_position({0.0f, HIT_CENTRE_HEIGHT, 0.0f});
        auto& renderer = body.add_component<engine::SpriteRenderer>();
        renderer.set_sprite("ingame/box");
        renderer.set_size({80.0f, 80.0f});
        root.add_component<ZUBox>();
        return &root;
    });
}

bool ZUBox::CheckClick(Vector2 pos)
{
    const Vector2 foot = GetPos();
    const float dx = pos.x - foot.x;
    const float dy = pos.y - (foot.y + HIT_CENTRE_HEIGHT);
    if (dx * dx + dy * dy >= HIT_RADIUS * HIT_RADIUS)
        return false;
    for (engine::GameObject* child : game_object().children())
        engine::tween::alpha_to(*child, 0.0f, FADE_SECONDS);
    return true;
}

Vector2 ZUBox::GetPos() const
{
    const engine::Vec3 p = game_object().world_position();
    return Vector2(p.x, p.y);
}
