/*
 * Builds the shop's objects in code and wires them to the components that run them. Register hands
 * the resource registry one builder for the table row and one for each purchase popup, so these
 * are made when the resource is asked for. BuildInMainScreen instead extends the existing main
 * screen: category toggles and the table go into the shop panel, buff icons into the battle view,
 * and the shop controller receives the table, the row's resource name and the toggles. The
 * builders only place objects and fill component references; what a cell or popup shows is left to
 * those components.
 */
#include "economy/screens/ShopScreens.h"

#include <array>
#include <string>

#include <spdlog/spdlog.h>

#include "economy/ZUShopController.h"
#include "economy/screens/CellShop.h"
#include "economy/screens/PopupShopPurchase.h"
#include "economy/screens/TabShop.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/POPUP.h"
#include "shell/PanelBase.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/receivers/IngameShopIcon.h"
#include "shell/screens/ScreenParts.h"

namespace ShopScreens {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;

Vec2 U(Vec2 units) { return ScreenParts::Units(units); }
using ScreenParts::Box;
using ScreenParts::Picture;

// The button must have a text somewhere below it, as CaptionButton's buttons are expected to: the
// search result is dereferenced without a check.
engine::Text& ButtonText(engine::Button& button)
{
    return *button.game_object().get_in_children<engine::Text>(true);
}

// A button with a token icon at its left and the price beside it.
engine::Button& PriceButton(std::string name, GameObject& parent, Vec2 position, const char* tokenIcon,
                            engine::Ref<engine::Text>& price)
{
    // The caption starts empty because its text object is reused for the price, which the caller
    // receives through `price`.
    engine::Button& button = ScreenParts::CaptionButton(std::move(name), parent, position, {170.0f, 54.0f}, "");
    GameObject& icon = Box("Icon", button.game_object(), {-55.0f, 0.0f}, {34.0f, 34.0f});
    Picture(icon, tokenIcon);
    price = &ButtonText(button);
    // Moves the text clear of the icon: the icon spans -72 to -38 across the button, the text -35
    // to 75, both within the button's half width of 85.
    RectLayout::place(price->game_object(), {0.5f, 0.5f}, U({20.0f, 0.0f}), U({110.0f, 44.0f}));
    return button;
}

// Fills `part` with references to the objects it creates under `root`. The part component must
// already exist, and the texts and pictures made with empty strings wait for it to supply their
// content.
void BuildPart(CellShopPart& part, GameObject& root)
{
    Picture(root, "ui/cell");
    GameObject& icon = Box("Icon", root, {-100.0f, 28.0f}, {84.0f, 84.0f});
    part._img = &Picture(icon, "");
    part._tName = &ScreenParts::Label("Name", root, {48.0f, 56.0f}, {200.0f, 34.0f}, 18.0f);
    part._tDesc = &ScreenParts::Label("Desc", root, {48.0f, 12.0f}, {200.0f, 54.0f}, 13.0f);
    GameObject& badge = Box("Event", root, {-118.0f, 70.0f}, {60.0f, 28.0f});
    part._imgEvent = &Picture(badge, "");
    badge.set_active(false);

    // The five purchase buttons and the sold-out picture share this spot, since an entry is meant
    // to show one of them. Nothing here hides the others, so that choice has to be made by the
    // part.
    const Vec2 buttonAt{30.0f, -52.0f};
    part._btnAds = &ScreenParts::CaptionButton("BtnAds", root, buttonAt, {170.0f, 54.0f},
                                               ScreenParts::Localized("showAds"));
    part._tbtnAds = &ButtonText(*part._btnAds.get());
    part._btnDia = &PriceButton("BtnDia", root, buttonAt, "icon/token_2", part._tbtnCostDia);
    part._btnHonor = &PriceButton("BtnHonor", root, buttonAt, "icon/token_3", part._tHonor);
    engine::Button& rising = PriceButton("BtnDiaDesc", root, buttonAt, "icon/token_2", part._tbtnCostDiaDesc);
    part._btnDiaDesc = &rising;
    // Sits directly on the button's upper edge: the button reaches 27 above its centre, and a
    // label 22 high centred at 38 starts at 27.
    part._tbtnDescDiaDesc = &ScreenParts::Label("Caption", rising.game_object(), {0.0f, 38.0f}, {170.0f, 22.0f}, 14.0f);
    part._btnCash = &ScreenParts::CaptionButton("BtnCash", root, buttonAt, {170.0f, 54.0f},
                                                ScreenParts::Localized("uiBuy"));
    part._tbtnCostCash = &ButtonText(*part._btnCash.get());
    GameObject& soldOut = Box("SoldOut", root, buttonAt, {170.0f, 54.0f});
    part._imgSoldOut = &Picture(soldOut, "ui/shop_sold_out");
    ScreenParts::Label("Text", soldOut, {0.0f, 0.0f}, {170.0f, 44.0f}, 18.0f, "SOLD OUT");

    part._btnTip = &ScreenParts::CaptionButton("BtnTip", root, {-130.0f, -52.0f}, {40.0f, 40.0f}, "?");
    // At 300 by 160 the tip nearly fills the 306 by 170 part, so it covers the entry while open.
    // It is closed by its own button and starts hidden.
    GameObject& tip = Box("Tip", root, {0.0f, 0.0f}, {300.0f, 160.0f});
    Picture(tip, "ui/tip", true);
    part._tip = &tip;
    part._tTip = &ScreenParts::Label("Text", tip, {0.0f, 10.0f}, {280.0f, 120.0f}, 15.0f);
    part._btnTipClose = &ScreenParts::CaptionButton("BtnClose", tip, {120.0f, -60.0f}, {44.0f, 36.0f}, "X");
    tip.set_active(false);
}

// Creates one table row and returns its root. The parts are stored in the cell by index, left to
// right, so an index in `_parts` also tells the position on screen.
GameObject* BuildCellShop(GameObject* parent)
{
    GameObject& root = engine::create_object("CellShop", parent);
    // The height is derived from the controller's divisor, which keeps the row's proportions tied
    // to that one constant; a literal height here could drift away from it.
    RectLayout::place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, U({640.0f, 640.0f / ZUShopController::ROW_HEIGHT_DIVISOR}));
    CellShop& cell = root.add_component<CellShop>();
    for (int i = 0; i < CellShop::NUM_PARTS; ++i) {
        // Part 0 is centred at -157 and part 1 at 157. Each is 306 wide, so they span -310 to -4
        // and 4 to 310, leaving a gap of 8 within the 640 row. The offsets suit two parts; another
        // count needs new ones.
        GameObject& holder =
            Box("Part" + std::to_string(i), root, {-157.0f + 314.0f * static_cast<float>(i), 0.0f}, {306.0f, 170.0f});
        CellShopPart& part = holder.add_component<CellShopPart>();
        BuildPart(part, holder);
        cell._parts[static_cast<size_t>(i)] = &part;
    }
    return &root;
}

// Shared by both purchase popups, which differ in component, popup id and token icon. `Screen` can
// be any component with the members _imgItem, _tItemName, _tItemDesc, _tItemCost and _btnBuy. The
// buy button gets no click handler here.
template <class Screen>
GameObject* BuildPurchasePopup(POPUP popup, GameObject* parent, const char* tokenIcon)
{
    GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    GameObject& panel = ScreenParts::Panel(root, {540.0f, 560.0f});
    Screen& screen = root.add_component<Screen>();
    GameObject& icon = Box("Icon", panel, {0.0f, 170.0f}, {140.0f, 140.0f});
    screen._imgItem = &Picture(icon, "");
    screen._tItemName = &ScreenParts::Label("Name", panel, {0.0f, 70.0f}, {480.0f, 44.0f}, 26.0f);
    screen._tItemDesc = &ScreenParts::Label("Desc", panel, {0.0f, -10.0f}, {480.0f, 90.0f}, 18.0f);
    GameObject& price = Box("Price", panel, {0.0f, -95.0f}, {220.0f, 50.0f});
    GameObject& token = Box("Icon", price, {-60.0f, 0.0f}, {40.0f, 40.0f});
    Picture(token, tokenIcon);
    screen._tItemCost = &ScreenParts::Label("Num", price, {24.0f, 0.0f}, {130.0f, 44.0f}, 24.0f);
    screen._btnBuy = &ScreenParts::CaptionButton("BtnBuy", panel, {-120.0f, -210.0f}, {200.0f, 64.0f},
                                                 ScreenParts::Localized("uiBuy"));
    engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {120.0f, -210.0f}, {200.0f, 64.0f},
                                                       ScreenParts::Localized("lblClose"));
    // The close button is handed to PanelBase as its exit button instead of getting a listener of
    // its own.
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

// The categories not shown are dimmed.
constexpr engine::Color OFF_TINT{0.6f, 0.6f, 0.6f, 1.0f};

// The position is the category: label i goes on toggle i, and TabShop opens on toggle 0.
// Reordering the labels alone would put them on the wrong categories.
constexpr std::array<const char*, 5> TOGGLE_LABELS = {"lblShopItem", "lblShopBuff", "lblShopResource",
                                                      "lblShopPackage", "lblShopRandomBox"};

// Stores each toggle in `tab` as well as returning it, because TabShop resets the toggles when the
// panel is shown and the shop controller needs the same ones in the same order.
std::array<engine::Toggle*, 5> BuildToggles(GameObject& panel, TabShop& tab)
{
    GameObject& bar = Box("Categories", panel, {0.0f, 185.0f}, {630.0f, 56.0f});
    auto& group = bar.add_component<engine::ToggleGroup>();
    std::array<engine::Toggle*, 5> toggles{};
    for (size_t i = 0; i < toggles.size(); ++i) {
        // Centres run from -252 to 252 in steps of 126. With a width of 120 this leaves 6 between
        // neighbours, and the outer edges at 312 stay inside the bar's half width of 315.
        GameObject& holder = Box("Toggle" + std::to_string(i), bar, {-252.0f + 126.0f * static_cast<float>(i), 0.0f},
                                 {120.0f, 50.0f});
        engine::Image& background = Picture(holder, "ui/tab", true);
        // Starts dimmed because the listener below recolours only on a change; a toggle that has
        // never been switched on must already look unselected.
        background.set_color(OFF_TINT);
        ScreenParts::Label("Label", holder, {0.0f, 0.0f}, {116.0f, 40.0f}, 17.0f,
                           ScreenParts::Localized(TOGGLE_LABELS[i]));
        auto& toggle = holder.add_component<engine::Toggle>();
        toggle.set_group(&group);
        // The shown category's toggle is lit.
        toggle.on_value_changed.bind([img = engine::Ref<engine::Image>(&background)](bool on) {
            if (engine::Image* image = img.get())
                image->set_color(on ? engine::Color::white() : OFF_TINT);
        });
        toggles[i] = &toggle;
        tab._toggle[i] = &toggle;
    }
    return toggles;
}

void BuildBuffIcons(GameObject& battleView)
{
    // Under the stage title at the view's top left; an icon is drawn only
    // while its buff runs.
    GameObject& bar = engine::create_object("ShopBuffs", &battleView);
    RectLayout::place(bar, {0.0f, 1.0f}, U({120.0f, -75.0f}), U({200.0f, 56.0f}));
    constexpr std::array<const char*, 3> SPRITES = {"icon/buff_speed2", "icon/buff_power10", "icon/buff_speed5"};
    for (int k = 0; k < 3; ++k) {
        // The three centres are -66, 0 and 66; at a width of 60 the icons stand 6 apart and fill
        // 192 of the bar's 200.
        GameObject& icon = Box("Buff" + std::to_string(k + 1), bar, {-66.0f + 66.0f * static_cast<float>(k), 0.0f},
                               {60.0f, 52.0f});
        icon.set_tag(IngameShopIcon::TAG);
        // Hidden by a clear colour and not by deactivating the object, so the receiver on the same
        // object stays active and can bring the icon back.
        Picture(icon, SPRITES[static_cast<size_t>(k)]).set_color(engine::Color::clear());
        auto& receiver = icon.add_component<IngameShopIcon>();
        receiver._category = VALUE_CHANGE_CATEGORY::SHOP;
        // Sub-keys count from 1 while the sprites count from 0: the first icon, buff_speed2,
        // listens to sub-key 1 and the last, buff_speed5, to 3. The order of SPRITES therefore has
        // to follow the sub-keys.
        receiver._subKey = k + 1;
    }
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(CELL_SHOP_RESOURCE, BuildCellShop);
    // The builder is called with a parent only, so the lambdas supply the popup id and the token
    // icon. The same id gives both the registered path and the root's name.
    registry.add(std::string(Popups::ResourcePath(POPUP::ITEM_PURCHASE)), [](GameObject* parent) {
        return BuildPurchasePopup<PopupItemPurchase>(POPUP::ITEM_PURCHASE, parent, "icon/token_2");
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::RANDOM_BOX_PURCHASE)), [](GameObject* parent) {
        return BuildPurchasePopup<PopupRandomBoxPurchase>(POPUP::RANDOM_BOX_PURCHASE, parent, "icon/token_3");
    });
}

void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* panel = mainScreen.find_child("Panels/Shop");
    GameObject* battleView = mainScreen.find_child("BattleView");
    // Both places are checked before anything is created, so a screen lacking either one is left
    // unchanged.
    if (!panel || !battleView) {
        spdlog::error("ShopScreens: the main screen has no shop panel or battle view");
        return;
    }
    if (GameObject* title = panel->find_child("Title"))
        title->set_active(false);
    // The tab component has to exist before BuildToggles, which writes the toggles into it.
    TabShop& tab = panel->add_component<TabShop>();
    const std::array<engine::Toggle*, 5> toggles = BuildToggles(*panel, tab);
    GameObject& table = Box("TableView", *panel, {0.0f, -30.0f}, {640.0f, 370.0f});
    engine::TableView& view = table.add_component<engine::TableView>();
    BuildBuffIcons(*battleView);
    ZUShopController* shop = ZUShopController::Find();
    // Without a controller the toggles, the table and the icons stay in place, but nothing is
    // connected to fill the table.
    if (!shop) {
        spdlog::error("ShopScreens: no shop controller to show the shop");
        return;
    }
    // Comes last because the controller is given the finished table and toggles. The resource name
    // is the one Register uses for the row, so the two must stay the same.
    shop->SetScreens(&view, CELL_SHOP_RESOURCE, toggles);
}

} // namespace ShopScreens
