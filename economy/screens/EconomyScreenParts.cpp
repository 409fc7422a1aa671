/*
 * Small builders that create a child object, place it and add its components. Sizes and positions
 * are given in reference units, which Box converts with RectLayout::ref; CostButton and TimeBar
 * place their outer objects through it. The returned references and pointers belong to objects
 * owned by the parent's tree.
 */
#include "economy/screens/EconomyScreenParts.h"

#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/ui/RectLayout.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/ScreenParts.h"

namespace EconomyScreenParts {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;

GameObject& Box(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot)
{
    GameObject& obj = engine::create_object(name, &parent);
    RectLayout::place(obj, anchor, {RectLayout::ref(position.x), RectLayout::ref(position.y)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y)}, pivot);
    return obj;
}

// Turning off the raycast target lets a touch on an icon or badge reach the button beneath it.
engine::Image& Picture(GameObject& obj, const std::string& sprite)
{
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(sprite);
    image.set_raycast_target(false);
    return image;
}

engine::Button& CostButton(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, int token,
                           engine::Ref<engine::Text>& cost)
{
    GameObject& obj = Box(name, parent, {0.5f, 0.5f}, position, size);
    // Added directly and not through Picture, since this image has to receive the button's
    // touches.
    obj.add_component<engine::Image>().set_sprite("ui/button");
    auto& button = obj.add_component<engine::Button>();
    GameObject& icon = Box("Icon", obj, {0.0f, 0.5f}, {20.0f, 0.0f}, {30.0f, 30.0f});
    Picture(icon, "icon/token_" + std::to_string(token));
    // The amount keeps to the right of the icon.
    cost = &ScreenParts::Label("Cost", obj, {18.0f, 0.0f}, {size.x - 48.0f, size.y}, 20.0f);
    // The label must exist by now: DisableButton is given its text and its present colour, the one
    // to return to after greying.
    auto& dis = obj.add_component<DisableButton>();
    dis._btn = &button;
    dis._T1 = cost.get();
    dis._originColor1 = cost->color();
    return button;
}

Bar TimeBar(const std::string& name, GameObject& parent, Vec2 position, Vec2 size)
{
    GameObject& bar = Box(name, parent, {0.5f, 0.5f}, position, size);
    // Plain colours: the bar has no art, and a text may lie over it.
    Picture(bar, "").set_color({0.2f, 0.16f, 0.1f, 1.0f});
    Bar out;
    out.object = &bar;
    out.slider = &bar.add_component<engine::Slider>();
    GameObject& fill = engine::create_object("Fill", &bar);
    fill.rect().stretch();
    // With the right anchor at 0 the stretched fill has no width, so the bar starts empty. An
    // anchor of 0.25 would cover a quarter. It follows stretch(), which sets the anchors itself.
    fill.rect().anchor_max.x = 0.0f;
    out.fill = &Picture(fill, "");
    out.fill->set_color({0.35f, 0.75f, 0.2f, 1.0f});
    return out;
}

} // namespace EconomyScreenParts
