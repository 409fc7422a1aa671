#pragma once
// The screens of the player's magic: the resources of the four magic
// popups, their rows and widgets ("UI/Common/FrameMagic", "UI/Common/Magic
// Btn Selectable") and the cast overlay ("UI/Fx/FxMagic"), replacing their
// placeholders; and the builders of the magic tab's contents and of the
// battle's magic buttons, which the magic controller shows.
#include <array>

#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/TableView.h"
#include "weapons/screens/BtnMagic.h"
#include "weapons/screens/TopMenuMagic.h"

namespace MagicScreens {

// The magic list's row template.
inline constexpr const char* CELL_MAGIC_RESOURCE = "UI/Common/Cell Magic";

void Register(engine::ResourceRegistry& registry);

struct MagicTab {
    TopMenuMagic* topMenu = nullptr;
    engine::TableView* tableView = nullptr;
};
// The slot menu ("TopMenuMagic") above the magic list ("TableView") in the
// magic panel of the main screen.
MagicTab BuildMagicTab(engine::GameObject& panel);

// The bar of the player's three buttons ("MagicButtons/BtnMagic0".."2")
// along the bottom of the battle view; the magic controller places them in
// it by anchors.
std::array<BtnMagic*, 3> BuildMagicButtons(engine::GameObject& battleView);

// Both of the above in the main screen ("Panels/Magic", "BattleView"),
// handed to the scene's magic controller; a screen or controller that is
// missing is logged and left out.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace MagicScreens
