#pragma once
// Small builders shared by the shell's screen resources. Sizes and positions
// are in 640-unit reference sizes (the screen is 640 units wide) and turned
// into pixels here, so screens look alike on every screen width.
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/POPUP.h"

namespace ScreenParts {

// A full-screen popup root under `parent`: stretched, with a backdrop image
// of `backdrop` and the PanelParam every popup root carries.
engine::GameObject& PopupRoot(std::string name, engine::GameObject* parent,
                              engine::Color backdrop = engine::Color::black().with_alpha(0.5f));
// A centred panel with a picture, `size` in units.
engine::GameObject& Panel(engine::GameObject& parent, engine::Vec2 size);
// A text centred at `position` (units from the parent's centre).
engine::Text& Label(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size,
                    float fontUnits, std::string text = {});
// A button with a picture and a caption child "Text".
engine::Button& CaptionButton(std::string name, engine::GameObject& parent, engine::Vec2 position,
                              engine::Vec2 size, std::string caption);
// The localised text of a key (the key itself when the language lacks it).
std::string Localized(std::string_view key);
// An empty box of `size` units centred at `position`.
engine::GameObject& Box(std::string name, engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);
// A popup's root (named for the popup) with its centred panel, returned in `panel`.
engine::GameObject& PopupFrame(POPUP popup, engine::GameObject* parent, engine::Vec2 size, engine::GameObject*& panel);
// The popup's close button ("BtnClose"), closing through the root's PanelBase.
engine::Button& CloseButton(engine::GameObject& root, engine::GameObject& panel, engine::Vec2 position);
// A caption button whose caption greys while it cannot be pressed (DisableButton).
engine::Button& GreyingButton(std::string name, engine::GameObject& parent, engine::Vec2 position,
                              engine::Vec2 size, std::string caption);

} // namespace ScreenParts
