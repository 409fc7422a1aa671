/*
 * Builds in code the row cells, the two old-league popups and the four tab pages of the PVP
 * boards. Register ties resource paths to the cell and popup builders, and the popups and the
 * controller name those same paths as their row templates, so a table can make its rows by path.
 * BuildPages creates the pages directly and hands them, their tables and the tab handlers to the
 * PVP controller. The builders place widgets and link them to component fields; the components
 * fill in the changing content later.
 */
#include "modes/screens/PvpBoardScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/CellOldTop100.h"
#include "modes/screens/CellPvpRanking.h"
#include "modes/screens/CellPvpRecord.h"
#include "modes/screens/CellPvpTop100.h"
#include "modes/screens/CellShowOldTop100.h"
#include "modes/screens/PopupOldTop100.h"
#include "modes/screens/PopupShowOldTop100.h"
#include "modes/screens/TopMenuPvpRanking.h"
#include "shell/POPUP.h"
#include "shell/screens/ScreenParts.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using ScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;
using ScreenParts::Picture;

// In layout units, turned into real sizes by ScreenParts::Units. The width equals that of the
// tables in both popups, so a row spans its table.
constexpr Vec2 kRowSize{600.0f, 64.0f};
// Used for the header and for the space kept free above the ranking table and its guide; one value
// keeps their edges together.
constexpr float kHeaderHeight = 170.0f;
constexpr const char* kDiaIcon = "icon/token_2";
constexpr const char* kHonorIcon = "icon/token_3";

// Common base of the five row kinds: a row-sized object hung from the middle of its parent's top
// edge, with the cell background. The caller adds its own component.
GameObject& CellRoot(const char* name, GameObject* parent)
{
    GameObject& root = engine::create_object(name, parent);
    engine::RectLayout::place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, ScreenParts::Units(kRowSize));
    Picture(root, "ui/cell");
    return root;
}

// Called without a sprite for pictures that a component keeps and sets later, and with one for the
// fixed diamond and honor icons, which no field refers to.
engine::Image& Icon(const std::string& name, GameObject& parent, Vec2 position, Vec2 size, const std::string& sprite = {})
{
    return Picture(Box(name, parent, position, size), sprite);
}

// The marker of the player's own row: a frame over the whole row.
GameObject& Mine(GameObject& row)
{
    GameObject& mine = Box("Mine", row, {0.0f, 0.0f}, kRowSize);
    Picture(mine, "ui/cell_mine");
    return mine;
}

// ---- Rows --------------------------------------------------------------------------------

GameObject* BuildRecordCell(GameObject* parent)
{
    GameObject& root = CellRoot("CellPvpRecord", parent);
    CellPvpRecord& cell = root.add_component<CellPvpRecord>();
    cell._imgGround = &Icon("Ground", root, {-260.0f, 0.0f}, {54.0f, 54.0f});
    // Placed over the lower right corner of the ground picture: that one reaches x -233 and y -27,
    // and this one starts at x -240 with its centre at y -18.
    cell._imgTier = &Icon("Tier", root, {-228.0f, -18.0f}, {24.0f, 24.0f});
    cell._tName = &Label("Name", root, {-90.0f, 12.0f}, {240.0f, 30.0f}, 20.0f);
    cell._tRating = &Label("Rating", root, {-90.0f, -16.0f}, {240.0f, 26.0f}, 18.0f);
    // Victory and Lose take up the same place, so a row must show one and hide the other. Their
    // children can share the names "Result" and "Time" because they hang from different parents.
    GameObject& won = Box("Victory", root, {170.0f, 0.0f}, {240.0f, 60.0f});
    cell._goVictory = &won;
    cell._tVictory = &Label("Result", won, {0.0f, 12.0f}, {240.0f, 28.0f}, 20.0f);
    cell._tVictory->set_color(engine::Color{0.1f, 0.3f, 0.8f, 1.0f});
    cell._tTimeVictory = &Label("Time", won, {0.0f, -16.0f}, {240.0f, 24.0f}, 16.0f);
    GameObject& lost = Box("Lose", root, {170.0f, 0.0f}, {240.0f, 60.0f});
    cell._goLose = &lost;
    cell._tLose = &Label("Result", lost, {0.0f, 12.0f}, {240.0f, 28.0f}, 20.0f);
    cell._tLose->set_color(engine::Color{0.7f, 0.05f, 0.05f, 1.0f});
    cell._tTimeLose = &Label("Time", lost, {0.0f, -16.0f}, {240.0f, 24.0f}, 16.0f);
    return &root;
}

GameObject* BuildRankingCell(GameObject* parent)
{
    GameObject& root = CellRoot("CellPvpRanking", parent);
    CellPvpRanking& cell = root.add_component<CellPvpRanking>();
    // The marker covers the whole row and is kept as an object, so the cell can switch it as one
    // piece.
    cell._goMine = &Mine(root);
    cell._tRanking = &Label("Ranking", root, {-260.0f, 0.0f}, {70.0f, 40.0f}, 22.0f);
    cell._imgNation = &Icon("Nation", root, {-205.0f, 0.0f}, {36.0f, 24.0f});
    cell._tName = &Label("Name", root, {-90.0f, 12.0f}, {180.0f, 30.0f}, 20.0f);
    cell._tRating = &Label("Rating", root, {-90.0f, -16.0f}, {180.0f, 26.0f}, 18.0f);
    // Centred at 160 and 280 wide, this runs from 20 to 300, the row's right edge; the name box
    // ends at 0, so the two don't meet.
    cell._tWinNum = &Label("WinNum", root, {160.0f, 12.0f}, {280.0f, 26.0f}, 16.0f);
    cell._tLoseNum = &Label("LoseNum", root, {160.0f, -14.0f}, {280.0f, 26.0f}, 16.0f);
    return &root;
}

GameObject* BuildTop100Cell(GameObject* parent)
{
    GameObject& root = CellRoot("CellPvpTop100", parent);
    CellPvpTop100& cell = root.add_component<CellPvpTop100>();
    cell._goMine = &Mine(root);
    cell._tRanking = &Label("Ranking", root, {-260.0f, 0.0f}, {70.0f, 40.0f}, 22.0f);
    cell._imgNation = &Icon("Nation", root, {-205.0f, 0.0f}, {36.0f, 24.0f});
    cell._tName = &Label("Name", root, {-70.0f, 12.0f}, {220.0f, 30.0f}, 20.0f);
    cell._tRating = &Label("Rating", root, {-70.0f, -16.0f}, {220.0f, 26.0f}, 18.0f);
    // The rewards sit in a strip right of the name, which ends at 40: diamond icon 86 to 114, its
    // amount 115 to 185, honor icon 186 to 214, its amount 215 to 285. Widening one piece means
    // moving the others.
    Icon("IconDia", root, {100.0f, 0.0f}, {28.0f, 28.0f}, kDiaIcon);
    cell._tDiaReward = &Label("DiaReward", root, {150.0f, 0.0f}, {70.0f, 30.0f}, 18.0f);
    Icon("IconHonor", root, {200.0f, 0.0f}, {28.0f, 28.0f}, kHonorIcon);
    cell._tHonorReward = &Label("HonorReward", root, {250.0f, 0.0f}, {70.0f, 30.0f}, 18.0f);
    // Invisible, over the row, taking its touches.
    GameObject& secret = Box("BtnSecret", root, {0.0f, 0.0f}, kRowSize);
    Picture(secret, "", true).set_color(engine::Color::clear());
    cell._btnSecret = &secret.add_component<engine::Button>();
    return &root;
}

GameObject* BuildOldTop100Cell(GameObject* parent)
{
    GameObject& root = CellRoot("CellOldTop100", parent);
    CellOldTop100& cell = root.add_component<CellOldTop100>();
    cell._tTitel = &Label("Title", root, {-80.0f, 0.0f}, {380.0f, 40.0f}, 22.0f);
    // The caption is fixed when the row is built; the title beside it has no text until the cell
    // is given its league.
    cell._btnShow = &ScreenParts::CaptionButton("BtnShow", root, {210.0f, 0.0f}, {150.0f, 50.0f}, Localized("lblTop100"));
    return &root;
}

GameObject* BuildShowOldTop100Cell(GameObject* parent)
{
    GameObject& root = CellRoot("CellShowOldTop100", parent);
    CellShowOldTop100& cell = root.add_component<CellShowOldTop100>();
    cell._goMine = &Mine(root);
    // Rank and flag stand where the ranking and top 100 rows have them, while name and rating
    // share one line here because there are no further columns.
    cell._tRanking = &Label("Ranking", root, {-260.0f, 0.0f}, {70.0f, 40.0f}, 22.0f);
    cell._imgNation = &Icon("Nation", root, {-205.0f, 0.0f}, {36.0f, 24.0f});
    cell._tName = &Label("Name", root, {-40.0f, 0.0f}, {300.0f, 34.0f}, 20.0f);
    cell._tRating = &Label("Rating", root, {210.0f, 0.0f}, {140.0f, 34.0f}, 20.0f);
    return &root;
}

// ---- Popups --------------------------------------------------------------------------------

engine::TableView& Table(GameObject& parent, Vec2 position, Vec2 size)
{
    // The table has no data source yet. In the popups GoActive binds one, and the page tables are
    // handed to the PVP controller.
    return Box("TableView", parent, position, size).add_component<engine::TableView>();
}

// Fills its page below `topUnits` of the page's height.
GameObject& Fill(const char* name, GameObject& page, float topUnits)
{
    GameObject& obj = engine::create_object(name, &page);
    obj.rect().stretch();
    // The object first fills the page, then its top edge alone is pulled down: 170 leaves room for
    // the header, 0 keeps the full page.
    obj.rect().offset_max = {0.0f, -engine::RectLayout::ref(topUnits)};
    return obj;
}

GameObject* BuildOldTop100(GameObject* parent)
{
    // PopupFrame fills this in with the inner panel, which the calls below dereference. Visible
    // parts go on the panel, while the popup component goes on the root.
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::OLD_LEAGUE_TOP100, parent, {620.0f, 760.0f}, panel);
    PopupOldTop100& popup = root.add_component<PopupOldTop100>();
    Label("Title", *panel, {0.0f, 330.0f}, {560.0f, 50.0f}, 30.0f, Localized("lblTop100"));
    popup.m_cellTemplate = PvpBoardScreens::CELL_OLD_TOP100_RESOURCE;
    // The table spans y -270 to 290, between the title, whose lower edge is at 305, and the close
    // button centred at -320.
    popup.m_tableView = &Table(*panel, {0.0f, 10.0f}, {600.0f, 560.0f});
    ScreenParts::CloseButton(root, *panel, {0.0f, -320.0f});
    return &root;
}

GameObject* BuildShowOldTop100(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::OLD_LEAGUE_TOP100_SHOW, parent, {620.0f, 900.0f}, panel);
    // Sits on the root because GoActive looks for the PanelParam on the component's own object.
    PopupShowOldTop100& popup = root.add_component<PopupShowOldTop100>();
    // Left without text, as the title depends on the league and is written on opening.
    popup.m_tTitle = &Label("Title", *panel, {0.0f, 400.0f}, {560.0f, 50.0f}, 30.0f);
    popup.m_cellTemplate = PvpBoardScreens::CELL_SHOW_OLD_TOP100_RESOURCE;
    // Taller than the other popup's table, from y -340 to 360, with the title starting at 375 and
    // the close button centred at -390.
    popup.m_tableView = &Table(*panel, {0.0f, 10.0f}, {600.0f, 700.0f});
    ScreenParts::CloseButton(root, *panel, {0.0f, -390.0f});
    return &root;
}

// ---- Pages ----------------------------------------------------------------------------------

GameObject& Page(const char* name, GameObject& pages)
{
    // Pages fill the same parent and so lie on top of one another; which one is seen depends on
    // their active state.
    GameObject& page = engine::create_object(name, &pages);
    page.rect().stretch();
    return page;
}

TopMenuPvpRanking& BuildHeader(GameObject& page)
{
    // Along the page's top edge, as wide as the page.
    GameObject& obj = engine::create_object("TopMenuPvpRanking", &page);
    engine::RectData& r = obj.rect();
    // Both anchors lie on the top edge, from left to right, so the width follows the page. The
    // offsets then make the height: the lower edge hangs 170 units below the top.
    r.anchor_min = {0.0f, 1.0f};
    r.anchor_max = {1.0f, 1.0f};
    r.offset_min = {0.0f, -engine::RectLayout::ref(kHeaderHeight)};
    r.offset_max = {0.0f, 0.0f};
    Picture(obj, "ui/cell");
    TopMenuPvpRanking& header = obj.add_component<TopMenuPvpRanking>();
    header._imgEmblemGround = &Icon("EmblemGround", obj, {-240.0f, 10.0f}, {110.0f, 110.0f});
    header._imgTier = &Icon("Tier", obj, {-200.0f, -40.0f}, {40.0f, 40.0f});
    header._tGroundTitle = &Label("GroundTitle", obj, {40.0f, 50.0f}, {380.0f, 40.0f}, 26.0f);
    header._tRangeRating = &Label("RangeRating", obj, {40.0f, 10.0f}, {380.0f, 30.0f}, 20.0f);
    Icon("IconDia", obj, {-60.0f, -40.0f}, {30.0f, 30.0f}, kDiaIcon);
    header._tRewardDia = &Label("RewardDia", obj, {0.0f, -40.0f}, {90.0f, 30.0f}, 20.0f);
    Icon("IconHonor", obj, {70.0f, -40.0f}, {30.0f, 30.0f}, kHonorIcon);
    header._tRewardHonor = &Label("RewardHonor", obj, {130.0f, -40.0f}, {90.0f, 30.0f}, 20.0f);
    // The click is bound in BuildPages, since it needs the PVP controller.
    header._btnRefresh =
        &ScreenParts::CaptionButton("BtnRefresh", obj, {240.0f, -40.0f}, {120.0f, 50.0f}, Localized("lblRefresh"));
    return header;
}

} // namespace

namespace PvpBoardScreens {

// Has to run before a table or the popup manager asks for one of these paths. A path's builder
// must add the cell type its data source casts to, or the rows come back unfilled.
void Register(engine::ResourceRegistry& registry)
{
    registry.add(CELL_RECORD_RESOURCE, BuildRecordCell);
    registry.add(CELL_RANKING_RESOURCE, BuildRankingCell);
    registry.add(CELL_TOP100_RESOURCE, BuildTop100Cell);
    registry.add(CELL_OLD_TOP100_RESOURCE, BuildOldTop100Cell);
    registry.add(CELL_SHOW_OLD_TOP100_RESOURCE, BuildShowOldTop100Cell);
    // Popups are registered under the path that belongs to their POPUP number, unlike the cells,
    // whose paths are this namespace's own constants.
    registry.add(std::string(Popups::ResourcePath(POPUP::OLD_LEAGUE_TOP100)), BuildOldTop100);
    registry.add(std::string(Popups::ResourcePath(POPUP::OLD_LEAGUE_TOP100_SHOW)), BuildShowOldTop100);
}

// Builds the four pages under the given parent and links them to the controller. The toggles must
// come in the order league, ranking, record, top 100; an entry may be null.
void BuildPages(GameObject& pages, const std::array<engine::Toggle*, 4>& toggles)
{
    GameObject& league = Page("League", pages);
    GameObject& myRanking = Page("MyRanking", pages);
    TopMenuPvpRanking& header = BuildHeader(myRanking);
    // Table and guide get the same area under the header, so one can stand in for the other
    // without moving anything.
    engine::TableView& rankingTable = Fill("TableView", myRanking, kHeaderHeight).add_component<engine::TableView>();
    // In the table's place while the player has no ground.
    GameObject& guideBox = Fill("Guide", myRanking, kHeaderHeight);
    engine::Text& guide = guideBox.add_component<engine::Text>();
    guide.set_text(Localized("uiNoneGroundGuide"));
    // The scaled size is cut to a whole number, since fonts take an int here.
    guide.set_font_size(static_cast<int>(engine::RectLayout::ref(24.0f)));
    guide.set_alignment(engine::TextAnchor::MiddleCenter);
    // The text covers the whole table area, so it is kept from catching touches.
    guide.set_raycast_target(false);
    header._tNoneGroundGuide = &guide;
    // Starts hidden. The header keeps the text and the controller its object, so both can reach
    // the guide later.
    guide.game_object().set_active(false);
    GameObject& record = Page("Record", pages);
    engine::TableView& recordTable = Fill("TableView", record, 0.0f).add_component<engine::TableView>();
    GameObject& top100 = Page("Top100", pages);
    engine::TableView& top100Table = Fill("TableView", top100, 0.0f).add_component<engine::TableView>();
    // The league page is left out, which makes it the one seen until a tab is switched.
    for (GameObject* page : {&myRanking, &record, &top100})
        page->set_active(false);

    ZUPVPController* pvp = ZUPVPController::Find();
    // The pages are already built at this point and stay, but with no links: the tables remain
    // empty, and neither the refresh button nor the tabs respond.
    if (!pvp) {
        spdlog::error("PvpBoardScreens: no PVP controller for the panel's pages");
        return;
    }
    pvp->m_goLeague = &league;
    pvp->m_goMyRanking = &myRanking;
    pvp->m_goRecord = &record;
    pvp->m_goTop100 = &top100;
    pvp->m_recordTableView = &recordTable;
    pvp->m_rankingTableView = &rankingTable;
    pvp->m_top100TableView = &top100Table;
    // The same constants Register uses, so the controller's tables find the row builders above.
    pvp->m_recordCellTemplate = CELL_RECORD_RESOURCE;
    pvp->m_rankingCellTemplate = CELL_RANKING_RESOURCE;
    pvp->m_top100CellTemplate = CELL_TOP100_RESOURCE;
    pvp->_topMenuPvpRanking = &header;
    pvp->m_rankingGuide = &guide.game_object();

    // Shared by the refresh and tab callbacks, which look the controller up through it on each
    // call and do nothing once it is gone.
    engine::Ref<ZUPVPController> ref(pvp);
    header._btnRefresh->on_click.bind(
        [ref] {
            if (ZUPVPController* c = ref.get())
                c->RefreshRankings();
        },
        engine::Ref<engine::Object>(pvp));
    using Handler = void (ZUPVPController::*)(bool);
    // Matched to the toggles by position: toggle 1 calls ToggleTabRanking. A new tab needs an
    // entry in both arrays at the same index.
    constexpr std::array<Handler, 4> handlers{&ZUPVPController::ToggleTabLeague, &ZUPVPController::ToggleTabRanking,
                                              &ZUPVPController::ToggleTabRecord, &ZUPVPController::ToggleTabTop100};
    for (size_t i = 0; i < toggles.size(); ++i) {
        // A missing toggle leaves its own tab unlinked and doesn't shift the handlers of the
        // others.
        if (!toggles[i])
            continue;
        // Copied out of the array because the callback outlives this function and its locals.
        const Handler handler = handlers[i];
        // The handler receives the new state, so switching tabs can call one with false and
        // another with true.
        toggles[i]->on_value_changed.bind(
            [ref, handler](bool isOn) {
                if (ZUPVPController* c = ref.get())
                    (c->*handler)(isOn);
            },
            engine::Ref<engine::Object>(pvp));
    }
}

} // namespace PvpBoardScreens
