/*
 * Builds the minion tab: the portrait frame and list rows as registered resources, and the menus
 * and lists inside the main screen's minion panel. Register makes the row builders available by
 * name; BuildInMainScreen then builds the tab, gives the roster those names, the menu panel and
 * the three lists, and starts the menu if the roster is already set up. Builders store references
 * to the parts in component fields, which the running screens use from then on. The three views
 * (deck, shop and inventory) must already exist in the panel.
 */
#include "collection/screens/MinionScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "collection/screens/CellMinion.h"
#include "collection/screens/CellMinionInven.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/LocalLevelTicket.h"
#include "collection/screens/SlotBuyF.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionBuildParts.h"
#include "collection/screens/MinionPopupBuilders.h"
#include "collection/screens/MinionUpgradeButton.h"
#include "collection/screens/TopMenuMinion.h"
#include "engine/Objects.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectLayout.h"
#include "shell/main/DisableButton.h"
#include "shell/main/NaviMianSub.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/ScreenParts.h"

namespace MinionScreens {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using ScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;

using MinionBuildParts::Cover;
using MinionBuildParts::Picture;

// A pointer of the tutorial over a spot, hidden until the tutorial asks.
GameObject& Arrow(std::string name, GameObject& parent, Vec2 position)
{
    GameObject& arrow = Box(std::move(name), parent, position, {44.0f, 44.0f});
    // The picture takes no hits, so a visible arrow does not block the button it points at.
    Picture(arrow, "ui/tutorial_arrow");
    arrow.set_active(false);
    return arrow;
}

GameObject* BuildFrameMinion(GameObject* parent)
{
    GameObject& root = engine::create_object("FrameMinion", parent);
    RectLayout::place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, {RectLayout::ref(100.0f), RectLayout::ref(100.0f)});
    FrameMinion& frame = root.add_component<FrameMinion>();
    // The root's picture takes hits because the button on the same object needs something to be
    // pressed on.
    frame._imgRank = &Picture(root, "ui/frame_rank_0", true);
    frame._btn = &root.add_component<engine::Button>();
    // The sprite number equals the array index, so index 3 holds "ui/frame_rank_3".
    for (size_t k = 0; k < frame._sprRank.size(); ++k)
        frame._sprRank[k] = "ui/frame_rank_" + std::to_string(k);
    GameObject& icon = engine::create_object("Icon", &root);
    engine::RectData& r = icon.rect();
    // The anchors leave a tenth of the frame free on each side: 10 units of a 100-unit frame. The
    // icon takes no hits, so presses fall through to the root.
    r.anchor_min = {0.1f, 0.1f};
    r.anchor_max = {0.9f, 0.9f};
    frame._imgMinion = &Picture(icon, "");
    // Along the bottom edge, inside the frame.
    GameObject& plus = engine::create_object("Reinforce", &root);
    plus.rect().anchor_min = {0.0f, 0.0f};
    plus.rect().anchor_max = {1.0f, 0.3f};
    auto& text = plus.add_component<engine::Text>();
    text.set_font_size(static_cast<int>(RectLayout::ref(18.0f)));
    text.set_alignment(engine::TextAnchor::MiddleRight);
    text.set_raycast_target(false);
    frame._tReinforce = &text;
    // The label starts hidden, so a frame that has not been filled shows no reinforcement.
    plus.set_active(false);
    return &root;
}

// A row button: caption on top, a token icon and a price below.
engine::Button& PriceButton(std::string name, GameObject& row, Vec2 position, Vec2 size, const char* icon,
                            engine::Ref<engine::Text>& caption, engine::Ref<engine::Text>& cost)
{
    engine::Button& button = ScreenParts::GreyingButton(std::move(name), row, position, size, "");
    // The caption has to be found before the price label is added below, while it is the button's
    // only text.
    caption = button.game_object().get_in_children<engine::Text>(true);
    // The caption fills the upper half. For a height of 84 its centre is 21 above the middle and
    // it is 42 high; icon and price are centred 21 below.
    RectLayout::place(caption->game_object(), {0.5f, 0.5f}, {0.0f, RectLayout::ref(size.y / 4.0f)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y / 2.0f)});
    caption->set_font_size(static_cast<int>(RectLayout::ref(18.0f)));
    // For a width of 104 the icon's centre is at -34, so it spans -46 to -22. The price, 64 wide
    // around 12, starts at -20 and does not touch it.
    GameObject& image = Box("Icon", button.game_object(), {-size.x / 2.0f + 18.0f, -size.y / 4.0f}, {24.0f, 24.0f});
    Picture(image, icon);
    cost = &Label("Cost", button.game_object(), {12.0f, -size.y / 4.0f}, {size.x - 40.0f, size.y / 2.0f}, 17.0f);
    // DisableButton comes with the button, before the price exists, so the price text is handed
    // over here.
    if (auto* greying = button.game_object().get<DisableButton>())
        greying->_T2 = cost.get();
    return button;
}

MinionUpgradeButton& QuickButton(std::string name, GameObject& row, Vec2 position, engine::Ref<engine::Animator>& fx)
{
    GameObject& holder = Box(std::move(name), row, position, {80.0f, 84.0f});
    // The animator sits on the holder, one level above the button, and goes out through fx into
    // the cell's own field.
    fx = &holder.add_component<engine::Animator>();
    // PriceButton needs variables to write its texts to; they are passed on to the upgrade
    // component below.
    engine::Ref<engine::Text> caption;
    engine::Ref<engine::Text> cost;
    engine::Button& button = PriceButton("Btn", holder, {0.0f, 0.0f}, {80.0f, 84.0f}, "icon/token_0", caption, cost);
    MinionUpgradeButton& quick = button.game_object().add_component<MinionUpgradeButton>();
    quick._btnUpgrade = &button;
    quick._disBtnUpgrade = button.game_object().get<DisableButton>();
    quick._tUpgradeUnit = caption;
    quick._tCost = cost;
    return quick;
}

GameObject* BuildCellMinion(GameObject* parent)
{
    GameObject& root = MinionBuildParts::Row("CellMinion", parent, {620.0f, 100.0f});
    Picture(root, "ui/cell");
    CellMinion& cell = root.add_component<CellMinion>();
    GameObject& left = Box("BtnLeft", root, {-258.0f, 0.0f}, {92.0f, 92.0f});
    cell._btnLeft = &left.add_component<engine::Button>();
    // The clear picture shows nothing but gives the left button an area that can be pressed.
    Picture(left, "", true).set_color(engine::Color::clear());
    cell._frameMinion = FrameMinion::CreateIn(&left);
    // The frame has a button of its own that would catch the press first. With its picture no
    // longer taking hits, the press reaches BtnLeft. The frame builder puts button and picture on
    // one object, which this lookup relies on.
    if (FrameMinion* frame = cell._frameMinion.get())
        if (engine::Button* inner = frame->_btn.get())
            inner->game_object().get<engine::Image>()->set_raycast_target(false);
    cell._tName = &Label("Name", root, {-92.0f, 24.0f}, {216.0f, 36.0f}, 20.0f);
    cell._tName->set_alignment(engine::TextAnchor::MiddleLeft);
    // The field keeps the label's object, not its text, since the text is fixed here and the label
    // is only to be shown or hidden.
    cell._tRevMaterial = &Label("RevMaterial", root, {70.0f, 24.0f}, {84.0f, 30.0f}, 15.0f, Localized("lblMaterialOf"))
                              .game_object();
    GameObject& atkIcon = Box("AtkIcon", root, {-190.0f, -22.0f}, {22.0f, 22.0f});
    cell._imgAtk = &Picture(atkIcon, "");
    // Both attack icons are copied into the cell for later choice. Without a sprite provider they
    // keep their default values, and the row is still built.
    if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find()) {
        cell._spriteAtkPhysic = icons->_iconAtkPhysic;
        cell._spriteAtkMagic = icons->_iconAtkMagic;
    }
    cell._tAtk = &Label("Atk", root, {-152.0f, -22.0f}, {50.0f, 28.0f}, 15.0f);
    cell._tHp = &Label("Hp", root, {-100.0f, -22.0f}, {50.0f, 28.0f}, 15.0f);
    cell._tDefP = &Label("DefP", root, {-48.0f, -22.0f}, {50.0f, 28.0f}, 15.0f);
    cell._tDefM = &Label("DefM", root, {4.0f, -22.0f}, {50.0f, 28.0f}, 15.0f);

    // The upgrade button and the two buy buttons below share one spot, and all three are left
    // active here. Showing one of them means hiding the other two.
    cell._btnUpgrade = &PriceButton("BtnUpgrade", root, {255.0f, 0.0f}, {104.0f, 84.0f}, "icon/token_0",
                                    cell._tuiLevelUp, cell._tCostUpgrade);
    // The cell has no field for this caption, so a local variable takes it and the text is set
    // once below. The other two captions go into cell fields and start empty.
    engine::Ref<engine::Text> diaCaption;
    cell._btnBuy = &PriceButton("BtnBuy", root, {255.0f, 0.0f}, {104.0f, 84.0f}, "icon/token_1", cell._tuiBuy,
                                cell._tCostBuy);
    cell._btnBuyDia =
        &PriceButton("BtnBuyDia", root, {255.0f, 0.0f}, {104.0f, 84.0f}, "icon/token_2", diaCaption, cell._tCostBuyDia);
    diaCaption->set_text(Localized("uiBuy"));
    // The quick buttons span 30 to 110 and 118 to 198, just left of the main button, which starts
    // at 203. The first covers the material label, so both begin hidden.
    cell._btnUpgrade1 = &QuickButton("Upgrade1", root, {70.0f, 0.0f}, cell.m_fxBtnUpgrade1);
    cell._btnUpgrade2 = &QuickButton("Upgrade2", root, {158.0f, 0.0f}, cell.m_fxBtnUpgrade2);
    cell._btnUpgrade1->game_object().set_active(false);
    cell._btnUpgrade2->game_object().set_active(false);

    GameObject& fx = Cover("FxUpgrade", root);
    cell.m_fxUpgrade = &fx.add_component<engine::Animator>();
    // The effect covers the whole row and stays inactive until it is needed.
    fx.set_active(false);
    cell._fxArrowUpgrade = &Arrow("FxArrowUpgrade", root, {255.0f, 50.0f});
    cell._fxArrowDetail = &Arrow("FxArrowDetail", root, {-258.0f, 50.0f});
    return &root;
}

GameObject* BuildCellMinionInven(GameObject* parent)
{
    GameObject& root = MinionBuildParts::Row("CellMinionInven", parent, {620.0f, 100.0f});
    CellMinionInven& row = root.add_component<CellMinionInven>();
    // Places of 94 units stand 120 apart, leaving gaps of 26. Index 0 is at -240 and index 2 at 0.
    for (size_t p = 0; p < row._parts.size(); ++p) {
        GameObject& place =
            MinionBuildParts::Holder("Part" + std::to_string(p), root, {-240.0f + 120.0f * static_cast<float>(p), 0.0f}, 94.0f);
        CellPartMinionInven& part = place.add_component<CellPartMinionInven>();
        // Holder has already put the empty-slot picture on the place, and the part uses that same
        // image.
        part._img = place.get<engine::Image>();
        row._parts[p] = &part;
    }
    return &root;
}

// A pressable capacity counter ("3 / 5", "BtnCount") with the slot plus
// button beside it, both in a group of that name.
engine::Button& CounterButton(std::string name, GameObject& bar, SUB_TOKEN token, float x)
{
    // The group's centre is 24 right of x, and the counter sits 24 left of it, so the counter is
    // centred on x itself. For x = -266 it spans -310 to -222, with the plus button centred at
    // -196.
    GameObject& group = Box(std::move(name), bar, {x + 24.0f, 0.0f}, {140.0f, 52.0f});
    GameObject& obj = Box("BtnCount", group, {-24.0f, 0.0f}, {88.0f, 52.0f});
    Picture(obj, "ui/counter", true);
    engine::Button& button = obj.add_component<engine::Button>();
    // The counter text is made as a child of the button and stretched over it, which replaces the
    // position given in the call.
    CollectionScreens::BuildCapacityCounter(obj, token, {0.0f, 0.0f}).game_object().rect().stretch();
    CollectionScreens::BuildSlotPlus(group, token, {46.0f, 0.0f});
    return button;
}

engine::Button& MenuButton(std::string name, GameObject& bar, float x, float width, const char* key)
{
    return ScreenParts::CaptionButton(std::move(name), bar, {x, 0.0f}, {width, 52.0f}, Localized(key));
}

GameObject& Bar(GameObject& view)
{
    // The bar's lower edge is at 150. The list built by List ends at 140, which leaves 10 units
    // between them.
    GameObject& bar = Box("TopMenu", view, {0.0f, 182.0f}, {640.0f, 64.0f});
    Picture(bar, "ui/top_menu");
    return bar;
}

engine::TableView& List(GameObject& view)
{
    GameObject& table = Box("TableView", view, {0.0f, -40.0f}, {630.0f, 360.0f});
    return table.add_component<engine::TableView>();
}

void HideTitle(GameObject* obj)
{
    if (obj)
        if (GameObject* title = obj->find_child("Title"))
            title->set_active(false);
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    // Rows and popup portraits get their frames through FrameMinion::CreateIn, which needs this
    // name registered.
    registry.add(FrameMinion::RESOURCE, BuildFrameMinion);
    registry.add(CELL_MINION_RESOURCE, BuildCellMinion);
    registry.add(CELL_MINION_INVEN_RESOURCE, BuildCellMinionInven);
    MinionPopupBuilders::Register(registry);
}

MinionTab BuildMinionTab(GameObject& panel)
{
    MinionTab tab;
    NaviMianSub* navi = panel.get<NaviMianSub>();
    // On failure the returned tab has no menu, which the caller tests for. Both checks come before
    // anything is added, so a failed call leaves the panel as it was.
    if (!navi) {
        spdlog::error("MinionScreens: the minion panel has no view switcher");
        return tab;
    }
    GameObject* mainView = navi->_mainGo.get();
    GameObject* shopView = navi->_subGo.get();
    GameObject* invenView = navi->_invenGo.get();
    if (!mainView || !shopView || !invenView) {
        spdlog::error("MinionScreens: the minion panel lacks one of its three views");
        return tab;
    }
    // The top menus take over from the titles of the panel and its views. A view without a title
    // is skipped.
    for (GameObject* obj : {&panel, mainView, shopView, invenView})
        HideTitle(obj);
    // Each call adds a new menu and new bars, so the tab is to be built once per panel.
    TopMenuMinion& menu = panel.add_component<TopMenuMinion>();
    tab.topMenu = &menu;

    GameObject& mainBar = Bar(*mainView);
    // All three bars get a deck counter under the same object name. They are separate buttons, and
    // the menu keeps each in its own field.
    menu._btnDeckAddMain = &CounterButton("DeckCounter", mainBar, SUB_TOKEN::DECK_MINION, -266.0f);
    MinionPopupBuilders::BuildBookButton(mainBar, {-70.0f, 0.0f}, {116.0f, 52.0f});
    menu._btnInvenMain = &MenuButton("BtnInven", mainBar, 74.0f, 150.0f, "lblBarracks");
    menu._btnBuyMain = &MenuButton("BtnBuy", mainBar, 232.0f, 150.0f, "lblMinionShop");

    GameObject& shopBar = Bar(*shopView);
    menu._btnDeckAddShop = &CounterButton("DeckCounter", shopBar, SUB_TOKEN::DECK_MINION, -266.0f);
    menu._btnInvenShop = &MenuButton("BtnInven", shopBar, -64.0f, 124.0f, "lblBarracks");
    menu._btnRefreshShop = &MenuButton("BtnRefresh", shopBar, 78.0f, 136.0f, "lblRefresh");
    menu._btnExitShop = &MenuButton("BtnExit", shopBar, 230.0f, 136.0f, "lblDeck");

    GameObject& invenBar = Bar(*invenView);
    menu._btnDeckAddInven = &CounterButton("DeckCounter", invenBar, SUB_TOKEN::DECK_MINION, -266.0f);
    menu._btnInvenAddInven = &CounterButton("InvenCounter", invenBar, SUB_TOKEN::INVEN_MINION, -110.0f);
    engine::Button& sort = MenuButton("BtnSort", invenBar, 76.0f, 136.0f, "lblSort");
    // The menu keeps both the sort button and its caption, so the text can change without another
    // lookup.
    menu._btnSortInven = &sort;
    menu._tSort = sort.game_object().get_in_children<engine::Text>(true);
    menu._btnExitInven = &MenuButton("BtnExit", invenBar, 230.0f, 136.0f, "lblDeck");

    // The lists are set last, after every early return, so a tab with a menu has all three lists
    // too.
    tab.deckView = &List(*mainView);
    tab.shopView = &List(*shopView);
    tab.invenView = &List(*invenView);
    return tab;
}

void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* panel = mainScreen.find_child("Panels/Minion");
    if (!panel) {
        spdlog::error("MinionScreens: the main screen has no minion panel");
        return;
    }
    // The tab is built before the roster is looked up. If there is no roster, the panel still has
    // its menu and lists, but nothing connects them.
    const MinionTab tab = BuildMinionTab(*panel);
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (!deck || !tab.topMenu) {
        spdlog::error("MinionScreens: no minion roster or tab to show the minion screens");
        return;
    }
    // The roster gets only the names of the rows, so Register must have run before it builds any.
    deck->SetCellTemplates(CELL_MINION_RESOURCE, CELL_MINION_INVEN_RESOURCE);
    deck->SetTopMenu(panel);
    deck->SetTableViews(tab.deckView, tab.shopView, tab.invenView);
    // A roster set up before its tab binds the menu now; else its Init does.
    if (deck->IsInited())
        tab.topMenu->Init();
}

} // namespace MinionScreens
