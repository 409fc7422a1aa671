#pragma once
// The relic tab's screens: the relic frame ("UI/Common/Frame Relic"), the
// shop row and the inventory row, and the builder of the tab's top menu,
// ten gear slots and two lists in the main screen, handed to the relic
// collection.
#include <array>

#include "collection/ZURelicController.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/TableView.h"

class EquipGearUI;
class TopMenuRelic;

namespace RelicScreens {

inline constexpr const char* CELL_RELIC_RESOURCE = "UI/Common/Cell Relic";
inline constexpr const char* CELL_RELIC_INVEN_RESOURCE = "UI/Common/Cell Relic Inven";

void Register(engine::ResourceRegistry& registry);

struct RelicTab {
    TopMenuRelic* topMenu = nullptr;
    std::array<EquipGearUI*, ZURelicController::NUM_GEARS> gears{};
    engine::TableView* shopView = nullptr;
    engine::TableView* invenView = nullptr;
};
// The top menu, the gear slots and the lists in the relic panel's three
// views ("Main", "Sub", "Inven").
RelicTab BuildRelicTab(engine::GameObject& panel);

// The tab in the main screen ("Panels/Relic"), handed to the relic
// collection; a missing panel or collection is logged and left out.
void BuildInMainScreen(engine::GameObject& mainScreen);

} // namespace RelicScreens
