/*
 * Builds small pieces of popup layout under a given parent: an icon with a number beside it, a
 * left-aligned label and a captioned page toggle. Each returns the component the caller goes on to
 * fill or wire up.
 */
#include "collection/screens/CollectionPopupLayouts.h"

#include "engine/ui/Image.h"

namespace CollectionPopupLayouts {

engine::Text& Amount(std::string name, engine::GameObject& parent, engine::Vec2 position, const char* icon, float width)
{
    engine::GameObject& row = ScreenParts::Box(std::move(name), parent, position, {width, 40.0f});
    // The icon's centre sits 20 units in from the row's left edge. At width 200 that is x = -80,
    // so the icon spans -97 to -63 and stays clear of the label, which is 150 wide around x = 20
    // and starts at -55.
    engine::GameObject& image = ScreenParts::Box("Icon", row, {-width / 2.0f + 20.0f, 0.0f}, {34.0f, 34.0f});
    image.add_component<engine::Image>().set_sprite(icon);
    return ScreenParts::Label("Num", row, {20.0f, 0.0f}, {width - 50.0f, 40.0f}, 22.0f);
}

engine::Text& LeftLabel(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size, float font)
{
    engine::Text& text = ScreenParts::Label(std::move(name), parent, position, size, font);
    text.set_alignment(engine::TextAnchor::MiddleLeft);
    return text;
}

engine::Toggle& TabToggle(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::ToggleGroup& group,
                          const char* key)
{
    engine::GameObject& obj = ScreenParts::Box(std::move(name), parent, position, {220.0f, 56.0f});
    obj.add_component<engine::Image>().set_sprite("ui/tab");
    ScreenParts::Label("Label", obj, {0.0f, 0.0f}, {220.0f, 56.0f}, 22.0f, ScreenParts::Localized(key));
    engine::Toggle& toggle = obj.add_component<engine::Toggle>();
    toggle.set_group(&group);
    return toggle;
}

} // namespace CollectionPopupLayouts
