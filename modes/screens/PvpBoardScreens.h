#pragma once
// The PVP panel's four pages and the screens of the league standings: the
// row templates of the record, ranking and top-100 tables, and the popups
// "UI/Popup/Old Top100" (the earlier leagues) and "UI/Popup/Show Old Top100"
// (one earlier league's top 100), replacing their placeholders.
#include <array>

#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/Toggle.h"

namespace PvpBoardScreens {

// Row templates (resource paths).
inline constexpr const char* CELL_RECORD_RESOURCE = "UI/Common/Cell Pvp Record";
inline constexpr const char* CELL_RANKING_RESOURCE = "UI/Common/Cell Pvp Ranking";
inline constexpr const char* CELL_TOP100_RESOURCE = "UI/Common/Cell Pvp Top100";
inline constexpr const char* CELL_OLD_TOP100_RESOURCE = "UI/Common/Cell Old Top100";
inline constexpr const char* CELL_SHOW_OLD_TOP100_RESOURCE = "UI/Common/Cell Show Old Top100";

// The two popups and the five row templates.
void Register(engine::ResourceRegistry& registry);

// Under `pages` (stretched over the panel's page area): "League" (an empty
// container for the panel's main view), "MyRanking" (the league header
// "TopMenuPvpRanking", the table "TableView" and the no-ground guide
// "Guide"), "Record" and "Top100" (each with "TableView"). The pages, tables
// and header go to the scene's PVP controller, the header's refresh button to
// RefreshRankings, and toggles 0..3 to the league, my-ranking, records and
// top-100 pages; the league page is the one shown. Without a controller the
// pages are built and the error is logged.
void BuildPages(engine::GameObject& pages, const std::array<engine::Toggle*, 4>& toggles);

} // namespace PvpBoardScreens
