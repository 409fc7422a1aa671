/*
 * Builds the relic tab of the main screen, with its frame, list rows and simpler popups, as object
 * trees made in code. Register puts the row, frame and popup builders in the resource registry;
 * BuildInMainScreen fills the views that already exist in the relic panel and then hands the menu,
 * tables and gear slots to the ZURelicController found in the scene. The two halves meet in the
 * resource names: the controller and the slot-change popup are given the names under which
 * Register adds the row builders. Widgets reach their components through pointers stored while
 * building.
 */
#include "collection/screens/RelicScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "collection/screens/ButtonRelic.h"
#include "collection/screens/CellPartRelicInven.h"
#include "collection/screens/CellRelic.h"
#include "collection/screens/CellRelicInven.h"
#include "collection/screens/CellRelicSlotChange.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/EquipGearUI.h"
#include "collection/screens/LocalLevelTicket.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionBuildParts.h"
#include "collection/screens/PopupRelicSlotBuy.h"
#include "collection/screens/PopupRelicSlotChange.h"
#include "collection/screens/PopupSellRelic.h"
#include "collection/screens/RelicPopupBuilders.h"
#include "collection/screens/TopMenuRelic.h"
#include "data/Defs.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/ui/RectLayout.h"
#include "shell/main/DisableButton.h"
#include "shell/POPUP.h"
#include "shell/main/NaviMianSub.h"
#include "shell/screens/ScreenParts.h"

namespace RelicScreens {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using MinionBuildParts::Picture;
using ScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;

// A child stretched over a band of its parent (fractions of its height).
GameObject& Band(std::string name, GameObject& parent, float bottom, float top)
{
    // Anchors are fractions of the parent, so the band follows its size: 0.0 to 0.3 is the lowest
    // 30 percent over the full width.
    GameObject& obj = engine::create_object(std::move(name), &parent);
    obj.rect().anchor_min = {0.0f, bottom};
    obj.rect().anchor_max = {1.0f, top};
    return obj;
}

GameObject* BuildFrameRelic(GameObject* parent)
{
    GameObject& root = engine::create_object("FrameRelic", parent);
    RectLayout::place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {RectLayout::ref(100.0f), RectLayout::ref(100.0f)});
    FrameRelic& frame = root.add_component<FrameRelic>();
    // The rank picture is on the root itself, with rank 0 as its starting sprite. The loop below
    // stores the sprite names so that position k holds the picture numbered k.
    frame._imgRank = &Picture(root, "ui/frame_rank_0");
    for (size_t k = 0; k < frame._sprRank.size(); ++k)
        frame._sprRank[k] = "ui/frame_rank_" + std::to_string(k);
    GameObject& icon = engine::create_object("Icon", &root);
    // Insets the icon by a tenth on each side, leaving the rank picture visible as a border: 80 of
    // 100 units at the built size.
    icon.rect().anchor_min = {0.1f, 0.1f};
    icon.rect().anchor_max = {0.9f, 0.9f};
    frame._imgRelic = &Picture(icon, "", true);
    // The press target is the icon's object, not the root, so the border around it does not belong
    // to the button.
    frame._btn = &icon.add_component<engine::Button>();
    GameObject& token = engine::create_object("CostToken", &root);
    // The top left corner, 28 percent each way. It overlaps the icon, whose area starts at 10
    // percent.
    token.rect().anchor_min = {0.0f, 0.72f};
    token.rect().anchor_max = {0.28f, 1.0f};
    frame._imgCostToken = &Picture(token, "");
    GameObject& plus = Band("Reinforce", root, 0.0f, 0.3f);
    auto& text = plus.add_component<engine::Text>();
    text.set_font_size(static_cast<int>(RectLayout::ref(18.0f)));
    text.set_alignment(engine::TextAnchor::MiddleRight);
    // The text's band covers the lower part of the icon. As a raycast target it could take presses
    // meant for the icon's button.
    text.set_raycast_target(false);
    frame._tReinforce = &text;
    return &root;
}

// A price button: caption on top, the price token's icon and the amount below.
ButtonRelic& PriceButton(std::string name, GameObject& row, Vec2 position, Vec2 size, const std::string& caption,
                         engine::Ref<engine::Button>& click)
{
    engine::Button& button = ScreenParts::GreyingButton(std::move(name), row, position, size, caption);
    // Two results leave this function: the Button through `click` and the ButtonRelic as the
    // return value. A cell needs the first for the press and the second for the price.
    click = &button;
    // As in any search by type, order matters: the caption is fetched before "Cost" adds a second
    // text under the button.
    engine::Text* top = button.game_object().get_in_children<engine::Text>(true);
    RectLayout::place(top->game_object(), {0.5f, 0.5f}, {0.0f, RectLayout::ref(size.y / 4.0f)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y / 2.0f)});
    top->set_font_size(static_cast<int>(RectLayout::ref(18.0f)));
    ButtonRelic& price = button.game_object().add_component<ButtonRelic>();
    // On a button of 104 by 84 the icon is centred at -34 and ends at -22; the amount is 64 wide
    // around 12 and starts at -20. Both sit 21 below the middle, under the caption.
    GameObject& image = Box("Icon", button.game_object(), {-size.x / 2.0f + 18.0f, -size.y / 4.0f}, {24.0f, 24.0f});
    price._imgMaterial0 = &Picture(image, "icon/token_0");
    price._tCost0 = &Label("Cost", button.game_object(), {12.0f, -size.y / 4.0f}, {size.x - 40.0f, size.y / 2.0f}, 17.0f);
    // The amount is registered as the second text of the greying, so it changes together with the
    // caption. A button without DisableButton just skips this.
    if (auto* greying = button.game_object().get<DisableButton>())
        greying->_T2 = price._tCost0.get();
    return price;
}

GameObject* BuildCellRelic(GameObject* parent)
{
    GameObject& root = MinionBuildParts::Row("CellRelic", parent, {620.0f, 100.0f});
    Picture(root, "ui/cell");
    CellRelic& cell = root.add_component<CellRelic>();
    // The cell keeps the holder's image rather than its object.
    cell._imgFrame = MinionBuildParts::Holder("Frame", root, {-258.0f, 0.0f}, 92.0f).get<engine::Image>();
    // Label positions are centres, so the left edge is the centre minus half the width: -92 - 108
    // = -200, which is 12 units right of the frame's edge at -212. Name and description share
    // centre and width, so with left alignment they start on one line.
    cell._tName = &Label("Name", root, {-92.0f, 22.0f}, {216.0f, 36.0f}, 20.0f);
    cell._tName->set_alignment(engine::TextAnchor::MiddleLeft);
    cell._tDesc0 = &Label("Desc", root, {-92.0f, -22.0f}, {216.0f, 32.0f}, 16.0f);
    cell._tDesc0->set_alignment(engine::TextAnchor::MiddleLeft);
    // For this line and the next the cell gets the label's object, not its text: the wording is
    // fixed here, and the object is enough to show or hide it.
    cell._tRevMaterial = &Label("RevMaterial", root, {90.0f, 22.0f}, {104.0f, 30.0f}, 15.0f, Localized("lblMaterialOf"))
                              .game_object();
    cell._tHaveAlready = &Label("HaveAlready", root, {90.0f, -22.0f}, {104.0f, 30.0f}, 15.0f, Localized("lblOwned"))
                              .game_object();
    // The upgrade, buy and diamond-buy buttons have the same position and size. They would cover
    // each other, so a state of the cell can sensibly show just one.
    cell._btnUpgradeRelic = &PriceButton("BtnUpgrade", root, {255.0f, 0.0f}, {104.0f, 84.0f}, Localized("lblReinforce"),
                                         cell._btnUpgrade);
    cell._btnBuyRelic = &PriceButton("BtnBuy", root, {255.0f, 0.0f}, {104.0f, 84.0f}, Localized("uiBuy"), cell._btnBuy);
    ButtonRelic& dia = PriceButton("BtnBuyDia", root, {255.0f, 0.0f}, {104.0f, 84.0f}, Localized("uiBuy"), cell._btnBuyDia);
    // PriceButton gives token_0 to each button it makes; this replaces it for the diamond price.
    // The cell does not receive this ButtonRelic, just its amount text, so the icon has to be set
    // here.
    dia._imgMaterial0->set_sprite("icon/token_2");
    cell._tCostRelicDia = dia._tCost0;
    return &root;
}

GameObject* BuildCellRelicInven(GameObject* parent)
{
    GameObject& root = MinionBuildParts::Row("CellRelicInven", parent, {620.0f, 100.0f});
    CellRelicInven& row = root.add_component<CellRelicInven>();
    // Part 0 is centred at -155 and part 1 at 155. Each is 300 wide, which leaves 10 units between
    // them and 5 at either end of the 620-unit row; a third would be centred at 465, outside the
    // row.
    for (size_t p = 0; p < row._parts.size(); ++p) {
        GameObject& place = Box("Part" + std::to_string(p), root, {-155.0f + 310.0f * static_cast<float>(p), 0.0f},
                                {300.0f, 96.0f});
        CellPartRelicInven& part = place.add_component<CellPartRelicInven>();
        // The component is on the outer box and the visible content in "Body". Hiding the body
        // therefore leaves the component active and the place in the row unchanged.
        GameObject& body = Box("Body", place, {0.0f, 0.0f}, {300.0f, 96.0f});
        Picture(body, "ui/cell", true);
        part._btnMain = &body.add_component<engine::Button>();
        part._img = MinionBuildParts::Holder("Frame", body, {-100.0f, 0.0f}, 84.0f).get<engine::Image>();
        part._tName = &Label("Name", body, {46.0f, 18.0f}, {196.0f, 32.0f}, 18.0f);
        part._tName->set_alignment(engine::TextAnchor::MiddleLeft);
        part._tDesc0 = &Label("Desc", body, {46.0f, -18.0f}, {196.0f, 30.0f}, 15.0f);
        part._tDesc0->set_alignment(engine::TextAnchor::MiddleLeft);
        row._parts[p] = &part;
    }
    return &root;
}

// One gear slot: its name, the frame holder with the lock and the badge,
// and the effect line below.
EquipGearUI& GearSlot(GameObject& view, int32_t gear, Vec2 position)
{
    GameObject& slot = Box("Gear" + std::to_string(gear), view, position, {118.0f, 168.0f});
    Picture(slot, "ui/slot_gear", true);
    EquipGearUI& ui = slot.add_component<EquipGearUI>();
    ui._btn = &slot.add_component<engine::Button>();
    // The key is made from the gear number, such as "uiGear_3", and no pointer to the label is
    // kept because its text stays fixed. Heights are stacked to avoid overlap: name 52 to 80,
    // frame -37 to 49, effect line -82 to -42, within a slot reaching from -84 to 84.
    Label("GearName", slot, {0.0f, 66.0f}, {114.0f, 28.0f}, 15.0f, Localized("uiGear_" + std::to_string(gear)));
    GameObject& holder = MinionBuildParts::Holder("Frame", slot, {0.0f, 6.0f}, 86.0f);
    ui._img = holder.get<engine::Image>();
    // Shares the frame holder's centre, so the lock appears in the middle of the relic's place.
    GameObject& lock = Box("Lock", slot, {0.0f, 6.0f}, {48.0f, 48.0f});
    ui._lock = &Picture(lock, "ui/lock");
    GameObject& badge = Box("Badge", slot, {44.0f, 50.0f}, {24.0f, 24.0f});
    ui._imgBadge = &Picture(badge, "ui/badge_new");
    ui._tDesc = &Label("Desc", slot, {0.0f, -62.0f}, {114.0f, 40.0f}, 13.0f);
    return ui;
}

// Each view gets its own bar at the same spot, so the bar does not jump when the views are
// switched.
GameObject& Bar(GameObject& view)
{
    GameObject& bar = Box("TopMenu", view, {0.0f, 182.0f}, {640.0f, 64.0f});
    Picture(bar, "ui/top_menu");
    return bar;
}

engine::Button& MenuButton(std::string name, GameObject& bar, float x, float width, const char* key)
{
    return ScreenParts::CaptionButton(std::move(name), bar, {x, 0.0f}, {width, 52.0f}, Localized(key));
}

// The relic inventory's pressable counter ("3 / 8") with its plus button.
engine::Button& InvenCounter(GameObject& bar, float x)
{
    // `x` is the centre of the pressable counter, not of the group: the group is moved 24 right
    // and the counter 24 back left. For x = -266 the group is centred at -242, the counter at -266
    // and the plus at -196.
    GameObject& group = Box("InvenCounter", bar, {x + 24.0f, 0.0f}, {140.0f, 52.0f});
    GameObject& obj = Box("BtnCount", group, {-24.0f, 0.0f}, {88.0f, 52.0f});
    Picture(obj, "ui/counter", true);
    engine::Button& button = obj.add_component<engine::Button>();
    // stretch() makes the counter fill the pressable box, so the position passed to the builder
    // does not decide its final place.
    CollectionScreens::BuildCapacityCounter(obj, SUB_TOKEN::INVEN_RELIC, {0.0f, 0.0f}).game_object().rect().stretch();
    CollectionScreens::BuildSlotPlus(group, SUB_TOKEN::INVEN_RELIC, {46.0f, 0.0f});
    return button;
}

// Creates an empty table. Row templates are not set here; BuildInMainScreen gives them to the
// controller together with the tables.
engine::TableView& List(GameObject& view)
{
    GameObject& table = Box("TableView", view, {0.0f, -40.0f}, {630.0f, 360.0f});
    return table.add_component<engine::TableView>();
}


// Used twice, as the registry key and as the popup's row template. Changing one use without the
// other would leave the popup asking for an unregistered row.
constexpr const char* CELL_SLOT_CHANGE_RESOURCE = "UI/Common/Cell Relic Slot Change";
constexpr const char* ICON_DIAMOND = "icon/token_2";

GameObject* BuildRelicSlotBuy(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::RELIC_SLOT_BUY, parent, {560.0f, 440.0f}, panel);
    // The component goes on the root, while the widgets are placed in the panel that PopupFrame
    // returned through its last argument.
    PopupRelicSlotBuy& screen = root.add_component<PopupRelicSlotBuy>();
    screen._tDesc = &Label("Desc", *panel, {0.0f, 110.0f}, {460.0f, 120.0f}, 22.0f);
    GameObject& cost = Box("Cost", *panel, {0.0f, -10.0f}, {240.0f, 50.0f});
    Picture(Box("Icon", cost, {-90.0f, 0.0f}, {44.0f, 44.0f}), ICON_DIAMOND);
    // Built without a text, like the description above; the popup component holds the pointers
    // through which both can be filled.
    screen._tCost = &Label("Num", cost, {24.0f, 0.0f}, {170.0f, 44.0f}, 28.0f);
    screen._btnBuy = &ScreenParts::GreyingButton("BtnBuy", *panel, {-120.0f, -150.0f}, {200.0f, 64.0f},
                                                 Localized("uiBuy"));
    ScreenParts::CloseButton(root, *panel, {120.0f, -150.0f});
    return &root;
}

GameObject* BuildSellRelic(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::SELL_RELIC, parent, {560.0f, 420.0f}, panel);
    PopupSellRelic& screen = root.add_component<PopupSellRelic>();
    Label("Question", *panel, {0.0f, 120.0f}, {480.0f, 80.0f}, 24.0f, Localized("uiDoSell"));
    GameObject& refund = Box("Refund", *panel, {0.0f, 0.0f}, {240.0f, 50.0f});
    // The icon is kept along with the amount, unlike in the slot purchase popup, so the refund's
    // token can be changed after building. token_0 is just the starting picture.
    screen._imgRune = &Picture(Box("Icon", refund, {-90.0f, 0.0f}, {44.0f, 44.0f}), "icon/token_0");
    screen._tSellRune = &Label("Num", refund, {24.0f, 0.0f}, {170.0f, 44.0f}, 28.0f);
    screen._btnSell = &ScreenParts::GreyingButton("BtnSell", *panel, {-120.0f, -140.0f}, {200.0f, 64.0f},
                                                  Localized("uiDoSell"));
    ScreenParts::CloseButton(root, *panel, {120.0f, -140.0f});
    return &root;
}

GameObject* BuildCellRelicSlotChange(GameObject* parent)
{
    // The row is 540 wide to fit the 560-unit table of the slot-change popup, with 10 units to
    // spare on either side.
    GameObject& root = MinionBuildParts::Row("CellRelicSlotChange", parent, {540.0f, 100.0f});
    Picture(root, "ui/cell");
    CellRelicSlotChange& cell = root.add_component<CellRelicSlotChange>();
    cell._imgRelicCurrentEquip = MinionBuildParts::Holder("Frame", root, {-216.0f, 0.0f}, 88.0f).get<engine::Image>();
    cell._tName = &Label("Name", root, {-40.0f, 20.0f}, {240.0f, 34.0f}, 19.0f);
    cell._tName->set_alignment(engine::TextAnchor::MiddleLeft);
    cell._tDesc = &Label("Desc", root, {-40.0f, -20.0f}, {240.0f, 30.0f}, 15.0f);
    cell._tDesc->set_alignment(engine::TextAnchor::MiddleLeft);
    cell._btnChange = &ScreenParts::CaptionButton("BtnChange", root, {200.0f, 0.0f}, {120.0f, 64.0f},
                                                  Localized("lblEquip"));
    return &root;
}

GameObject* BuildRelicSlotChange(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::RELIC_SLOT_CHANGE, parent, {600.0f, 720.0f}, panel);
    PopupRelicSlotChange& screen = root.add_component<PopupRelicSlotChange>();
    // The popup stores a resource name, not an object, so Register must have run before rows can
    // be created from it.
    screen._rowTemplate = CELL_SLOT_CHANGE_RESOURCE;
    GameObject& current = Box("Current", *panel, {0.0f, 270.0f}, {560.0f, 110.0f});
    screen._imgRelicCurrentEquip = MinionBuildParts::Holder("Frame", current, {-220.0f, 0.0f}, 90.0f).get<engine::Image>();
    screen._tName = &Label("Name", current, {50.0f, 22.0f}, {400.0f, 36.0f}, 21.0f);
    screen._tName->set_alignment(engine::TextAnchor::MiddleLeft);
    screen._tDesc = &Label("Desc", current, {50.0f, -22.0f}, {400.0f, 32.0f}, 16.0f);
    screen._tDesc->set_alignment(engine::TextAnchor::MiddleLeft);
    GameObject& list = Box("TableView", *panel, {0.0f, -40.0f}, {560.0f, 480.0f});
    screen.m_tableV = &list.add_component<engine::TableView>();
    // Has the same centre as the table, so the message stands in the middle of the area where rows
    // would be.
    screen._tGuideNoneRelic = &Label("GuideNone", *panel, {0.0f, -40.0f}, {480.0f, 60.0f}, 20.0f,
                                     Localized("uiNoneCurrentRelic"));
    ScreenParts::CloseButton(root, *panel, {0.0f, -320.0f});
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(FrameRelic::RESOURCE, BuildFrameRelic);
    registry.add(CELL_RELIC_RESOURCE, BuildCellRelic);
    registry.add(CELL_RELIC_INVEN_RESOURCE, BuildCellRelicInven);
    registry.add(CELL_SLOT_CHANGE_RESOURCE, BuildCellRelicSlotChange);
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_SLOT_BUY)), BuildRelicSlotBuy);
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_SLOT_CHANGE)), BuildRelicSlotChange);
    registry.add(std::string(Popups::ResourcePath(POPUP::SELL_RELIC)), BuildSellRelic);
    // Adds the detail, revolution and book popups too, so one call to this Register covers both
    // sets.
    RelicPopupBuilders::Register(registry);
}

RelicTab BuildRelicTab(GameObject& panel)
{
    RelicTab tab;
    NaviMianSub* navi = panel.get<NaviMianSub>();
    GameObject* mainView = navi ? navi->_mainGo.get() : nullptr;
    GameObject* shopView = navi ? navi->_subGo.get() : nullptr;
    GameObject* invenView = navi ? navi->_invenGo.get() : nullptr;
    // Checked before anything is changed: on failure the panel keeps its placeholder titles, and
    // the returned tab has no topMenu, which is how BuildInMainScreen recognises the failure.
    if (!mainView || !shopView || !invenView) {
        spdlog::error("RelicScreens: the relic panel lacks its view switcher or one of its three views");
        return tab;
    }
    // The placeholder titles give way to the real views.
    for (GameObject* obj : {&panel, mainView, shopView, invenView})
        if (GameObject* title = obj->find_child("Title"))
            title->set_active(false);
    // The menu component goes on the panel itself, above the three views, because it holds buttons
    // from each of their bars. The panel is also the object later given to SetTopMenu.
    TopMenuRelic& menu = panel.add_component<TopMenuRelic>();
    tab.topMenu = &menu;

    GameObject& mainBar = Bar(*mainView);
    RelicPopupBuilders::BuildBookButton(mainBar, {-70.0f, 0.0f}, {116.0f, 52.0f});
    menu._btnInvenMain = &MenuButton("BtnInven", mainBar, 74.0f, 150.0f, "lblRelicStorage");
    menu._btnBuyMain = &MenuButton("BtnBuy", mainBar, 232.0f, 150.0f, "lblRelicShop");

    GameObject& shopBar = Bar(*shopView);
    // The shop and the inventory each get their own counter at the same x, with the press going to
    // separate menu fields.
    menu._btnDeckAddShop = &InvenCounter(shopBar, -266.0f);
    menu._btnInvenShop = &MenuButton("BtnInven", shopBar, -64.0f, 124.0f, "lblRelicStorage");
    menu._btnRefreshShop = &MenuButton("BtnRefresh", shopBar, 78.0f, 136.0f, "lblRefresh");
    menu._btnExitShop = &MenuButton("BtnExit", shopBar, 230.0f, 136.0f, "lblTabRelic");

    GameObject& invenBar = Bar(*invenView);
    menu._btnInvenAddInven = &InvenCounter(invenBar, -266.0f);
    engine::Button& sort = MenuButton("BtnSort", invenBar, 76.0f, 136.0f, "lblSort");
    menu._btnSortInven = &sort;
    // The caption's text is kept besides the button, so the menu can change the wording without
    // searching for it again.
    menu._tSort = sort.game_object().get_in_children<engine::Text>(true);
    menu._btnExitInven = &MenuButton("BtnExit", invenBar, 230.0f, 136.0f, "lblTabRelic");

    // Two rows of five slots, in gear order.
    for (int32_t g = 0; g < ZURelicController::NUM_GEARS; ++g) {
        // The remainder picks the column and g < 5 the row: gear 7 is column 2, so x = -252 + 252
        // = 0 and y = -118. Slots of 118 by 168 are left 8 units apart both ways. A gear numbered
        // 10 or more would fall on top of the second row.
        const float x = -252.0f + 126.0f * static_cast<float>(g % 5);
        const float y = g < 5 ? 58.0f : -118.0f;
        tab.gears[static_cast<size_t>(g)] = &GearSlot(*mainView, g, {x, y});
    }
    tab.shopView = &List(*shopView);
    tab.invenView = &List(*invenView);
    return tab;
}

void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* panel = mainScreen.find_child("Panels/Relic");
    if (!panel) {
        spdlog::error("RelicScreens: the main screen has no relic panel");
        return;
    }
    // The widgets are built before the controller is looked up. If none is found, the tab stays in
    // the panel but is not connected to a collection.
    const RelicTab tab = BuildRelicTab(*panel);
    ZURelicController* relics = engine::find_first<ZURelicController>();
    if (!relics || !tab.topMenu) {
        spdlog::error("RelicScreens: no relic collection or tab to show the relic screens");
        return;
    }
    // These names must be the ones Register uses for the two row builders. Templates, menu object,
    // tables and slots are handed over before the Init below, so the controller already has them
    // when the menu starts.
    relics->SetCellTemplates(CELL_RELIC_RESOURCE, CELL_RELIC_INVEN_RESOURCE);
    relics->SetTopMenu(panel);
    relics->SetTableViews(tab.shopView, tab.invenView);
    for (int32_t g = 0; g < ZURelicController::NUM_GEARS; ++g)
        relics->SetEquipGearUI(g, tab.gears[static_cast<size_t>(g)]);
    // A collection set up before its tab binds the menu now; else its Init does.
    if (relics->IsInited())
        tab.topMenu->Init();
}

} // namespace RelicScreens
