/*
 * Builds a row of an icon and a number, and hands back the number's text for the caller to fill.
 */
#include "collection/screens/RevPopupLayouts.h"

#include "engine/ui/Image.h"

namespace RevPopupLayouts {

engine::Text& Amount(std::string name, engine::GameObject& parent, engine::Vec2 position, const char* icon, float width)
{
    engine::GameObject& row = ScreenParts::Box(std::move(name), parent, position, {width, 40.0f});
    // A width of 200 puts the icon at x -80 and leaves the label 150 wide.
    engine::GameObject& image = ScreenParts::Box("Icon", row, {-width / 2.0f + 20.0f, 0.0f}, {34.0f, 34.0f});
    image.add_component<engine::Image>().set_sprite(icon);
    return ScreenParts::Label("Num", row, {20.0f, 0.0f}, {width - 50.0f, 40.0f}, 22.0f);
}

} // namespace RevPopupLayouts
