#pragma once
// Small builders shared by the UI tests.
#include <string>

#include "engine/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"

namespace uitest {

inline engine::GameObject& make_canvas(const std::string& name = "Canvas", int sort_order = 0)
{
    auto& c = engine::create_object(name);
    c.add_component<engine::Canvas>().set_sort_order(sort_order);
    c.rect().stretch();
    return c;
}

// A child laid out at the parent's centre-anchored point with a size in pixels.
inline engine::GameObject& make_box(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                    engine::Vec2 size)
{
    auto& o = engine::create_object(name, &parent);
    engine::RectLayout::place(o, {0.5f, 0.5f}, pos, size);
    return o;
}

// An image with a button: what most screens click.
inline engine::Button& make_button(engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                                   engine::Vec2 size)
{
    auto& o = make_box(parent, name, pos, size);
    o.add_component<engine::Image>();
    return o.add_component<engine::Button>();
}

} // namespace uitest
