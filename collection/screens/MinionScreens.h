#pragma once
// The minion tab's screens: the portrait ("UI/Common/Frame Minion"), the
// deck and shop row, the inventory row, the detail, statistics, revolution
// and book popups (replacing their placeholders), and the builder of the
// tab's top menu and three lists in the main screen, handed to the roster.
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/TableView.h"

class TopMenuMinion;

namespace MinionScreens {

inline constexpr const char* CELL_MINION_RESOURCE = "UI/Common/Cell Minion";
inline constexpr const char* CELL_MINION_INVEN_RESOURCE = "UI/Common/Cell Minion Inven";

void Register(engine::ResourceRegistry& registry);

struct MinionTab {
    TopMenuMinion* topMenu = nullptr;
    engine::TableView* deckView = nullptr;
    engine::TableView* shopView = nullptr;
    engine::TableView* invenView = nullptr;
};
// The top menu and the lists in the minion panel's three views ("Main",
// "Sub", "Inven").
MinionTab BuildMinionTab(engine::GameObject& panel);

// The tab in the main screen ("Panels/Minion"), handed to the roster; a
// missing panel or roster is logged and left out.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace MinionScreens
