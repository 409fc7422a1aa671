/*
 * Puts together popup and screen object trees from a few shared pieces. Callers pass reference
 * units, and the builders convert them to pixels just before placing, so a value must not be
 * converted beforehand. The larger builders rest on the smaller: PopupFrame joins PopupRoot and
 * Panel, CloseButton and GreyingButton start from CaptionButton, and that gets its caption from
 * Label.
 */
#include "shell/screens/ScreenParts.h"

#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "shell/PanelBase.h"
#include "shell/PanelParam.h"
#include "shell/main/DisableButton.h"

namespace ScreenParts {

using engine::RectLayout;

namespace {

// Passed to every placement here, so an offset of {0, 0} puts a child in the middle of its parent.
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

engine::Vec2 Ref(engine::Vec2 units) { return {RectLayout::ref(units.x), RectLayout::ref(units.y)}; }

} // namespace

engine::GameObject& PopupRoot(std::string name, engine::GameObject* parent, engine::Color backdrop)
{
    engine::GameObject& root = engine::create_object(std::move(name), parent);
    root.rect().stretch();
    auto& image = root.add_component<engine::Image>();
    image.set_color(backdrop);
    // Popups look this up on their own object, so their component belongs on the root and not on
    // the panel.
    root.add_component<PanelParam>();
    return root;
}

engine::GameObject& Panel(engine::GameObject& parent, engine::Vec2 size)
{
    engine::GameObject& panel = engine::create_object("Panel", &parent);
    RectLayout::place(panel, kCentre, {0.0f, 0.0f}, Ref(size));
    panel.add_component<engine::Image>().set_sprite("ui/popup_panel");
    return panel;
}

engine::Text& Label(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                    float fontUnits, std::string text)
{
    engine::GameObject& obj = engine::create_object(std::move(name), &parent);
    RectLayout::place(obj, kCentre, Ref(position), Ref(size));
    auto& label = obj.add_component<engine::Text>();
    label.set_text(std::move(text));
    // The cast drops the fraction: on a screen 720 pixels wide, 26 units are 29.25 pixels and give
    // size 29.
    label.set_font_size(static_cast<int>(RectLayout::ref(fontUnits)));
    label.set_alignment(engine::TextAnchor::MiddleCenter);
    // Keeps the text from catching touches, so a press on a caption reaches the button behind it.
    label.set_raycast_target(false);
    return label;
}

engine::Button& CaptionButton(std::string name, engine::GameObject& parent, engine::Vec2 position,
                              engine::Vec2 size, std::string caption)
{
    engine::GameObject& obj = engine::create_object(std::move(name), &parent);
    RectLayout::place(obj, kCentre, Ref(position), Ref(size));
    obj.add_component<engine::Image>().set_sprite("ui/button");
    auto& button = obj.add_component<engine::Button>();
    // The size goes on in units because Label converts it; passing Ref(size) would scale it twice.
    Label("Text", obj, {0.0f, 0.0f}, size, 24.0f, std::move(caption));
    return button;
}

std::string Localized(std::string_view key) { return ZUDataManager::Instance().GetLocalizedString(key); }

engine::GameObject& Box(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size)
{
    engine::GameObject& obj = engine::create_object(std::move(name), &parent);
    RectLayout::place(obj, kCentre, Ref(position), Ref(size));
    return obj;
}

engine::GameObject& PopupFrame(POPUP popup, engine::GameObject* parent, engine::Vec2 size, engine::GameObject*& panel)
{
    engine::GameObject& root = PopupRoot(std::string(Popups::RootName(popup)), parent);
    panel = &Panel(root, size);
    return root;
}

engine::Button& CloseButton(engine::GameObject& root, engine::GameObject& panel, engine::Vec2 position)
{
    engine::Button& close = CaptionButton("BtnClose", panel, position, {200.0f, 64.0f}, Localized("lblClose"));
    // Each call adds a PanelBase to the root, so call this once per popup.
    root.add_component<PanelBase>()._btnExit = &close;
    return close;
}

engine::Button& GreyingButton(std::string name, engine::GameObject& parent, engine::Vec2 position,
                              engine::Vec2 size, std::string caption)
{
    engine::Button& button = CaptionButton(std::move(name), parent, position, size, std::move(caption));
    DisableButton& greying = button.game_object().add_component<DisableButton>();
    greying._btn = &button;
    // Finds the "Text" child that CaptionButton has just made, so this must come after it.
    greying._T1 = button.game_object().get_in_children<engine::Text>(true);
    return button;
}

} // namespace ScreenParts
