/*
 * Builds the object trees of the relic popups in code and registers a builder for each under its
 * resource path, so a tree comes into being when its builder is called with a parent. A builder
 * makes boxes, labels and buttons, stores pointers to them in the fields of a popup or page
 * component, and returns the root object. The detail popup is the largest: a header, a detail page
 * and a revolution page are built in turn around one popup component, and its tabs are wired last
 * because they take the objects those steps leave behind.
 */
#include "collection/screens/RelicPopupBuilders.h"

#include <string>

#include "collection/screens/ButtonRelic.h"
#include "collection/screens/CellBookRelic.h"
#include "collection/screens/IngameBookRelics.h"
#include "collection/screens/MinionBuildParts.h"
#include "collection/screens/PanelCloseForRelicDetail.h"
#include "collection/screens/PanelRelicDetail.h"
#include "collection/screens/PanelRelicRev.h"
#include "collection/screens/PopupBookRelics.h"
#include "collection/screens/PopupRelicDetail.h"
#include "collection/screens/PopupRelicRev.h"
#include "collection/screens/PopupRelicRevChange.h"
#include "collection/screens/PopupRelicRevMaterial.h"
#include "collection/screens/PopupRelicStats.h"
#include "collection/screens/CollectionPopupLayouts.h"
#include "collection/screens/TabRelicDetail.h"
#include "engine/Objects.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/POPUP.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/ScreenParts.h"

namespace RelicPopupBuilders {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using MinionBuildParts::Holder;
using MinionBuildParts::Picture;
using ScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;

using CollectionPopupLayouts::LeftLabel;

// A button with its caption in the upper half and a token icon with an
// amount ("Cost") in the lower half; the amount greys with the caption.
engine::Button& PriceButton(std::string name, GameObject& parent, Vec2 position, Vec2 size, const std::string& caption,
                            const char* icon, engine::Image*& iconOut, engine::Text*& costOut)
{
    engine::Button& button = ScreenParts::GreyingButton(std::move(name), parent, position, size, caption);
    // Fetch the caption before "Cost" is created below: both are texts under this button, and a
    // later search could return the amount instead.
    engine::Text* top = button.game_object().get_in_children<engine::Text>(true);
    // The centre goes up a quarter of the height and the box shrinks to half of it: a 90-unit
    // button gets a 45-unit caption centred 22.5 above the middle. place() is given lengths
    // already converted by ref(), while Box and Label below are given plain units.
    RectLayout::place(top->game_object(), {0.5f, 0.5f}, {0.0f, RectLayout::ref(size.y / 4.0f)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y / 2.0f)});
    top->set_font_size(static_cast<int>(RectLayout::ref(19.0f)));
    // Icon and amount share the lower half without touching. On a button 260 wide the icon is
    // centred at -106 and ends at -93; the amount is 212 wide around 14, so it starts at -92.
    GameObject& image = Box("Icon", button.game_object(), {-size.x / 2.0f + 24.0f, -size.y / 4.0f}, {26.0f, 26.0f});
    iconOut = &Picture(image, icon);
    costOut = &Label("Cost", button.game_object(), {14.0f, -size.y / 4.0f}, {size.x - 48.0f, size.y / 2.0f}, 18.0f);
    // Without a DisableButton on the object this step is skipped: the button still works, but its
    // amount is not tied to the greying.
    if (auto* greying = button.game_object().get<DisableButton>())
        greying->_T2 = costOut;
    return button;
}

// Fills the popup's header fields and hands the base object back through `header`. The popup
// component does not store that object, yet the tab component needs it, so the caller has to pass
// it on.
void BuildHeader(PopupRelicDetail& popup, GameObject& panel, GameObject*& header)
{
    GameObject& base = Box("Base", panel, {0.0f, 310.0f}, {560.0f, 190.0f});
    header = &base;
    popup._imgFrame = &Holder("Frame", base, {-205.0f, 8.0f}, 140.0f);
    popup._tMaxLevel = &Label("MaxLevel", base, {-205.0f, -82.0f}, {140.0f, 24.0f}, 15.0f);
    popup._tRelicName = &LeftLabel("Name", base, {75.0f, 40.0f}, {400.0f, 44.0f}, 23.0f);
    popup._tGearType = &LeftLabel("GearType", base, {75.0f, -15.0f}, {400.0f, 36.0f}, 18.0f);
}

// Builds the detail page and links it both ways: the page points to its popup, and the popup's
// _relicDetail is set at the end. BuildDetailPopup dereferences that field, so the assignment must
// stay.
void BuildDetail(PopupRelicDetail& popup, GameObject& panel)
{
    GameObject& detail = Box("Detail", panel, {0.0f, -160.0f}, {560.0f, 640.0f});
    PanelRelicDetail& page = detail.add_component<PanelRelicDetail>();
    page._owerPanel = &popup;
    page._tSkillDesc0 = &Label("SkillDesc", detail, {0.0f, 290.0f}, {520.0f, 40.0f}, 21.0f);

    GameObject& current = Box("Current", detail, {0.0f, 180.0f}, {560.0f, 120.0f});
    GameObject& currentPanel = Box("CurrentPanel", current, {-205.0f, 0.0f}, {110.0f, 110.0f});
    Picture(currentPanel, "ui/slot_gear");
    page._currRelicPanelGO = &currentPanel;
    page._imgRelicCurrentEquip = &Holder("Frame", currentPanel, {0.0f, 0.0f}, 96.0f);
    page._currRelicName = &LeftLabel("Name", current, {70.0f, 22.0f}, {400.0f, 36.0f}, 19.0f);
    page._currRelicDesc = &LeftLabel("Desc", current, {70.0f, -22.0f}, {400.0f, 32.0f}, 16.0f);

    GameObject& revList = Box("RevList", detail, {0.0f, 40.0f}, {560.0f, 130.0f});
    Label("Title", revList, {0.0f, 45.0f}, {520.0f, 32.0f}, 20.0f, Localized("lblMaterialOf"));
    // Frames of 70 units stand 78 apart, leaving 8 between them. Index 0 is centred at -234 and
    // index 6 at 234, so seven fill the row evenly; an eighth would be centred at 312, beyond the
    // list's edge at 280.
    for (size_t i = 0; i < page._listRevImg.size(); ++i)
        page._listRevImg[i] =
            &Holder("Rev" + std::to_string(i), revList, {-234.0f + 78.0f * static_cast<float>(i), -20.0f}, 70.0f);
    page._goRevList = &revList;

    GameObject& btns = Box("Buttons", detail, {0.0f, -150.0f}, {560.0f, 240.0f});
    // Equip (inventory) and Change (worn) share a place: one is shown at a time.
    page._btnEquip = &ScreenParts::CaptionButton("BtnEquip", btns, {-190.0f, 60.0f}, {170.0f, 60.0f}, Localized("lblEquip"));
    page._btnChange = &ScreenParts::CaptionButton("BtnChange", btns, {-190.0f, 60.0f}, {170.0f, 60.0f}, Localized("lblChange"));
    page._btnMoveToInven = &ScreenParts::CaptionButton("BtnMoveToInven", btns, {0.0f, 60.0f}, {170.0f, 60.0f},
                                                        Localized("lblUnequip"));
    page._btnSell = &ScreenParts::CaptionButton("BtnSell", btns, {190.0f, 60.0f}, {170.0f, 60.0f}, Localized("uiDoSell"));
    engine::Image* icon = nullptr;
    engine::Text* cost = nullptr;
    // PriceButton writes `icon` and `cost`, so they are null until this call returns.
    engine::Button& upgrade = PriceButton("BtnUpgrade", btns, {0.0f, -50.0f}, {260.0f, 90.0f}, Localized("lblReinforce"),
                                          "icon/token_0", icon, cost);
    page._btnUpgrade = &upgrade;
    // The ButtonRelic sits on the button's own object. The page keeps two pointers to the same
    // widget: the Button for the press and the ButtonRelic for its price.
    ButtonRelic& price = upgrade.game_object().add_component<ButtonRelic>();
    price._imgMaterial0 = icon;
    price._tCost0 = cost;
    page._btnUpgradeRelic = &price;
    GameObject& fx = MinionBuildParts::Cover("FxUpgrade", upgrade.game_object());
    page.m_fxUpgrade = &fx.add_component<engine::Animator>();
    // The effect lies over the upgrade button and starts inactive, so it stays hidden until its
    // object is activated.
    fx.set_active(false);
    popup._relicDetail = &page;
}

// Builds the revolution page with the same two-way link as the detail page; _relicRev must be set
// before the tabs are wired.
void BuildRev(PopupRelicDetail& popup, GameObject& panel)
{
    GameObject& rev = Box("Rev", panel, {0.0f, -115.0f}, {560.0f, 630.0f});
    PanelRelicRev& page = rev.add_component<PanelRelicRev>();
    page._owerPopup = &popup;
    Label("Result", rev, {0.0f, 285.0f}, {520.0f, 32.0f}, 20.0f, Localized("lblRevolution"));
    page._imgFrameRev = &Holder("FrameRev", rev, {0.0f, 185.0f}, 130.0f);
    Label("Materials", rev, {0.0f, 90.0f}, {520.0f, 30.0f}, 19.0f, Localized("lblMaterialOf"));
    // Centres run from -220 in steps of 110, so five materials end at 220 and stay symmetric in
    // the 560-unit page. A 96-unit frame reaches down to -48 in its holder and the number's box
    // begins at -51, just below it.
    for (size_t i = 0; i < page._imgFrameMaterials.size(); ++i) {
        GameObject& holder =
            Holder("Material" + std::to_string(i), rev, {-220.0f + 110.0f * static_cast<float>(i), 10.0f}, 96.0f);
        // Below the frame, inside the holder's object.
        page._tNumMaterials[i] = &Label("Num", holder, {0.0f, -66.0f}, {100.0f, 30.0f}, 18.0f);
        page._imgFrameMaterials[i] = &holder;
    }
    engine::Image* icon = nullptr;
    engine::Text* cost = nullptr;
    page._btnRev = &PriceButton("BtnRev", rev, {0.0f, -160.0f}, {260.0f, 90.0f}, Localized("lblRevolution"),
                                CollectionPopupLayouts::ICON_DIAMOND, icon, cost);
    // This price has no ButtonRelic: the page receives the amount's text directly, and no pointer
    // to the icon is kept, which shows the diamond it was built with.
    page._tRevCost = cost;
    popup._relicRev = &page;
}

GameObject* BuildDetailPopup(GameObject* parent)
{
    // DetailFrame supplies the parts shared with other detail popups: root, panel, popup
    // component, tabs, revolution toggle and how-to-get button. What follows adds the relic
    // content and connects it.
    auto parts = CollectionPopupLayouts::DetailFrame<PopupRelicDetail, PanelCloseForRelicDetail, TabRelicDetail>(
        POPUP::RELIC_DETAIL, parent);
    PopupRelicDetail& popup = *parts.popup;
    GameObject* header = nullptr;
    BuildHeader(popup, *parts.panel, header);
    BuildDetail(popup, *parts.panel);
    BuildRev(popup, *parts.panel);
    popup._toggleRevolution = parts.rev;
    popup._btnHowToGet = parts.howToGet;
    // Must come after BuildDetail and BuildRev, whose pages are read here. The two pages overlap
    // on the panel below the header (detail spans y -480 to 160, revolution -430 to 200), so
    // showing both at once would mix them.
    TabRelicDetail& tab = *parts.tabs;
    tab._baseGo = header;
    tab._detailGo = &popup._relicDetail->game_object();
    tab._revGo = &popup._relicRev->game_object();
    return parts.root;
}

GameObject* BuildSpecPopup(GameObject* parent)
{
    // PopupFrame sets `panel` through its last argument. The component goes on the root, while the
    // visible content is placed in the panel.
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::RELIC_SPEC, parent, {560.0f, 480.0f}, panel);
    PopupRelicSpec& popup = root.add_component<PopupRelicSpec>();
    popup._imgItem = &Holder("Frame", *panel, {0.0f, 120.0f}, 140.0f);
    popup._tItemName = &Label("Name", *panel, {0.0f, 15.0f}, {500.0f, 40.0f}, 24.0f);
    popup._tItemDesc = &Label("Desc", *panel, {0.0f, -45.0f}, {500.0f, 40.0f}, 19.0f);
    ScreenParts::CloseButton(root, *panel, {0.0f, -170.0f});
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_DETAIL)), BuildDetailPopup);
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_SPEC)), BuildSpecPopup);
    // The shared templates also need the popup id, which a registry builder does not receive. The
    // lambda fixes the id and passes on the parent.
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_REVOLUTION)), [](GameObject* parent) {
        return CollectionPopupLayouts::Revolution<PopupRelicRev>(POPUP::RELIC_REVOLUTION, parent);
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_REV_CHANGE)), [](GameObject* parent) {
        return CollectionPopupLayouts::MaterialChoice<PopupRelicRevChange>(POPUP::RELIC_REV_CHANGE, parent);
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::RELIC_REV_MATERIAL)), [](GameObject* parent) {
        return CollectionPopupLayouts::Recipe<PopupRelicRevMaterial>(POPUP::RELIC_REV_MATERIAL, parent);
    });
    // The row is registered under the same constant that the book below receives as its row
    // resource; the two must stay equal for the book to find its rows.
    registry.add(CELL_BOOK_RESOURCE, [](GameObject* parent) {
        return CollectionPopupLayouts::BookRow<CellBookRelic, CellPartBookRelic>("CellBookRelic", parent);
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::BOOK_RELICS)), [](GameObject* parent) {
        return CollectionPopupLayouts::Book<PopupBookRelics>(POPUP::BOOK_RELICS, parent, CELL_BOOK_RESOURCE);
    });
}

GameObject& BuildBookButton(GameObject& parent, Vec2 position, Vec2 size)
{
    // The button's Button component is not handed out: IngameBookRelics is on the same object, and
    // the caller gets just that object.
    engine::Button& button = ScreenParts::CaptionButton("BtnBook", parent, position, size, Localized("lblBook"));
    button.game_object().add_component<IngameBookRelics>();
    return button.game_object();
}

} // namespace RelicPopupBuilders
