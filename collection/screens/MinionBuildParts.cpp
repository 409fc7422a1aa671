/*
 * Creates the plain objects that the minion builders fill: pictures, stretched covers, list rows
 * and portrait places. Each function returns a reference to what it made, so the caller can go on
 * adding to it.
 */
#include "collection/screens/MinionBuildParts.h"

#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "shell/screens/ScreenParts.h"

namespace MinionBuildParts {

engine::Image& Picture(engine::GameObject& obj, std::string sprite, bool takesHits)
{
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(std::move(sprite));
    image.set_raycast_target(takesHits);
    return image;
}

engine::GameObject& Cover(std::string name, engine::GameObject& parent)
{
    engine::GameObject& obj = engine::create_object(std::move(name), &parent);
    obj.rect().stretch();
    return obj;
}

engine::GameObject& Row(std::string name, engine::GameObject* parent, engine::Vec2 size)
{
    using engine::RectLayout;
    engine::GameObject& root = engine::create_object(std::move(name), parent);
    // The anchor is the middle of the parent's top edge.
    RectLayout::place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(size.x), RectLayout::ref(size.y)});
    return root;
}

engine::GameObject& Holder(std::string name, engine::GameObject& parent, engine::Vec2 position, float size)
{
    engine::GameObject& holder = ScreenParts::Box(std::move(name), parent, position, {size, size});
    // This picture takes no hits, so a press needs another target.
    Picture(holder, "ui/slot_empty");
    return holder;
}

} // namespace MinionBuildParts
