/*
 * Builds the object trees of the minion tab's popups in code and registers each builder under its
 * popup's resource path. A builder makes the frame, adds the screen components, and stores
 * references to the labels, buttons and holders in their fields, so the screens need no lookup by
 * name. The detail popup is put together from three panels that are built first and joined to its
 * tabs afterwards. Other popups share the templates of CollectionPopupLayouts, with only the popup
 * class and id differing.
 */
#include "collection/screens/MinionPopupBuilders.h"

#include <string>

#include "collection/screens/CellBookMinion.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/IngameBookMinions.h"
#include "collection/screens/MinionBuildParts.h"
#include "collection/screens/PanelCloseForMinionDetail.h"
#include "collection/screens/PanelMinionBasic.h"
#include "collection/screens/PanelMinionDetail.h"
#include "collection/screens/PanelMinionRev.h"
#include "collection/screens/PopupBookMinions.h"
#include "collection/screens/PopupMinionDetail.h"
#include "collection/screens/PopupMinionRev.h"
#include "collection/screens/PopupMinionRevChange.h"
#include "collection/screens/PopupMinionRevMaterial.h"
#include "collection/screens/PopupMinionStats.h"
#include "collection/screens/CollectionPopupLayouts.h"
#include "collection/screens/TabMinionDetail.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "shell/POPUP.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/ScreenParts.h"

namespace MinionPopupBuilders {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;
using ScreenParts::Box;
using ScreenParts::Label;
using ScreenParts::Localized;

constexpr const char* ICON_DIAMOND = "icon/token_2";
constexpr const char* ICON_MEDAL = "icon/token_1";

using MinionBuildParts::Holder;

using CollectionPopupLayouts::LeftLabel;
using CollectionPopupLayouts::Amount;

// A reinforce step: caption on top, medal price below.
engine::Button& StepButton(std::string name, GameObject& parent, Vec2 position, const std::string& caption,
                           engine::Ref<engine::Text>& cost)
{
    // The button starts with an empty caption because its text is moved and resized below, to
    // leave room for the price.
    engine::Button& button = ScreenParts::CaptionButton(std::move(name), parent, position, {170.0f, 80.0f}, "");
    // The caption is looked up before the price label exists. Once Amount has added its text, the
    // search could meet more than one.
    engine::Text* text = button.game_object().get_in_children<engine::Text>(true);
    RectLayout::place(text->game_object(), {0.5f, 0.5f}, {0.0f, RectLayout::ref(18.0f)},
                      {RectLayout::ref(170.0f), RectLayout::ref(36.0f)});
    text->set_text(caption);
    text->set_font_size(static_cast<int>(RectLayout::ref(20.0f)));
    // The price text goes out through the reference parameter, straight into the panel's field for
    // this step.
    cost = &Amount("Cost", button.game_object(), {0.0f, -20.0f}, ICON_MEDAL, 150.0f);
    cost->set_font_size(static_cast<int>(RectLayout::ref(18.0f)));
    return button;
}

void BuildBasic(PopupMinionDetail& popup, GameObject& panel)
{
    GameObject& basic = Box("Basic", panel, {0.0f, 310.0f}, {560.0f, 190.0f});
    PanelMinionBasic& screen = basic.add_component<PanelMinionBasic>();
    // The panel keeps a link back to its popup, while the popup gets the panel at the end of this
    // function.
    screen._owerPanel = &popup;
    screen._frameMinion = FrameMinion::CreateIn(&Holder("Portrait", basic, {-205.0f, 0.0f}, 140.0f));
    screen._tName = &LeftLabel("Name", basic, {75.0f, 55.0f}, {400.0f, 44.0f}, 21.0f);
    screen._tDecs = &LeftLabel("Desc", basic, {75.0f, -30.0f}, {400.0f, 110.0f}, 17.0f);
    // BuildDetailPopup reads this field to fill the tab and to pass on the revolution toggle, so
    // it must be set before then.
    popup._minionBasic = &screen;
}

void BuildDetail(PopupMinionDetail& popup, GameObject& panel)
{
    GameObject& detail = Box("Detail", panel, {0.0f, -160.0f}, {560.0f, 640.0f});
    PanelMinionDetail& screen = detail.add_component<PanelMinionDetail>();
    screen._owerPopup = &popup;
    // This array and the names below run in parallel: entry i of one belongs to entry i of the
    // other. A new statistic needs both, in the same place, or labels get the wrong object name.
    engine::Ref<engine::Text>* stats[] = {&screen._tHp,    &screen._tAtk,   &screen._tDefPhysic, &screen._tDefMagic,
                                          &screen._tSpeed, &screen._tReach, &screen._tAtkDelay,  &screen._tRecallTime};
    const char* names[] = {"Hp", "Atk", "DefPhysic", "DefMagic", "Speed", "Reach", "AtkDelay", "RecallTime"};
    // Rows go down in steps of 30 units: Hp at 300, Atk at 270, and the eighth, RecallTime, at 90.
    for (size_t i = 0; i < std::size(stats); ++i)
        *stats[i] = &LeftLabel(names[i], detail, {0.0f, 300.0f - 30.0f * static_cast<float>(i)}, {520.0f, 30.0f}, 18.0f);

    GameObject& revList = Box("RevList", detail, {0.0f, -70.0f}, {560.0f, 130.0f});
    Label("Title", revList, {0.0f, 45.0f}, {520.0f, 32.0f}, 20.0f, Localized("lblMaterialOf"));
    // Holders of 70 units stand 78 apart, leaving gaps of 8. Index 0 is at -234 and index 3 at 0.
    for (size_t i = 0; i < screen._listRevImg.size(); ++i)
        screen._listRevImg[i] = &Holder("Rev" + std::to_string(i), revList, {-234.0f + 78.0f * static_cast<float>(i), -20.0f}, 70.0f);
    // Title and holders are children of this object, so switching it shows or hides the whole
    // list.
    screen._goRevList = &revList;

    GameObject& btns = Box("Buttons", detail, {0.0f, -150.0f}, {560.0f, 240.0f});
    screen._btns = &btns;
    screen._btnSell = &ScreenParts::CaptionButton("BtnSell", btns, {-190.0f, 80.0f}, {170.0f, 60.0f}, Localized("uiDoSell"));
    // The caption stays empty here; the panel gets the text object through _tuiBtnMove to fill it
    // in.
    engine::Button& move = ScreenParts::CaptionButton("BtnMove", btns, {0.0f, 80.0f}, {170.0f, 60.0f}, "");
    screen._btnMove = &move;
    screen._tuiBtnMove = move.game_object().get_in_children<engine::Text>(true);
    screen._tuiBtnMove->set_font_size(static_cast<int>(RectLayout::ref(20.0f)));
    screen._btnWithDrawMedal = &ScreenParts::CaptionButton("BtnWithdraw", btns, {190.0f, 80.0f}, {170.0f, 60.0f},
                                                           Localized("lblWithdraw"));
    screen._btnShowInforce = &ScreenParts::CaptionButton("BtnShowInforce", btns, {0.0f, 5.0f}, {300.0f, 60.0f},
                                                         Localized("lblReinforce"));
    GameObject& reinforce = Box("Reinforce", btns, {0.0f, -75.0f}, {560.0f, 84.0f});
    // The three step buttons share this parent, so the panel can show or hide them together, apart
    // from the button above.
    screen._panelReinforce = &reinforce;
    screen._btnInforce1 = &StepButton("BtnInforce1", reinforce, {-190.0f, 0.0f}, "+1", screen._tCostReinforce1);
    screen._btnInforce10 = &StepButton("BtnInforce10", reinforce, {0.0f, 0.0f}, "+10", screen._tCostReinforce10);
    screen._btnInforce100 = &StepButton("BtnInforce100", reinforce, {190.0f, 0.0f}, "+100", screen._tCostReinforce100);
    // The arrow is a child of the button group but belongs to the popup's fields. Its left edge is
    // at 168, just right of the 300-unit button that ends at 150.
    GameObject& arrow = Box("FxArrowReinforce", btns, {190.0f, 5.0f}, {44.0f, 44.0f});
    arrow.add_component<engine::Image>().set_sprite("ui/tutorial_arrow");
    popup._fxArrowReinforce = &arrow;
    popup._minionDetail = &screen;
}

void BuildRev(PopupMinionDetail& popup, GameObject& panel)
{
    GameObject& rev = Box("Rev", panel, {0.0f, -20.0f}, {560.0f, 760.0f});
    PanelMinionRev& screen = rev.add_component<PanelMinionRev>();
    screen._owerPopup = &popup;
    Label("Result", rev, {0.0f, 340.0f}, {520.0f, 36.0f}, 22.0f, Localized("lblRevolution"));
    screen._imgFrameRev = &Holder("FrameRev", rev, {0.0f, 220.0f}, 150.0f);
    Label("Materials", rev, {0.0f, 100.0f}, {520.0f, 32.0f}, 20.0f, Localized("lblMaterialOf"));
    // The material count comes from the panel's array. With steps of 110, index 0 is at -220 and
    // index 2 at 0.
    for (size_t i = 0; i < screen._imgFrameMaterials.size(); ++i) {
        GameObject& holder = Holder("Material" + std::to_string(i), rev, {-220.0f + 110.0f * static_cast<float>(i), 20.0f}, 96.0f);
        // Below the portrait, inside the holder's object.
        screen._tNumMaterials[i] = &Label("Num", holder, {0.0f, -66.0f}, {100.0f, 30.0f}, 18.0f);
        screen._imgFrameMaterials[i] = &holder;
    }
    screen._tRevCost = &Amount("Cost", rev, {0.0f, -120.0f}, ICON_DIAMOND);
    screen._btnRev = &ScreenParts::CaptionButton("BtnRev", rev, {0.0f, -210.0f}, {240.0f, 70.0f}, Localized("lblRevolution"));
    popup._minionRev = &screen;
}

GameObject* BuildDetailPopup(GameObject* parent)
{
    // DetailFrame creates the popup, panel and tab components and hands them back in parts,
    // together with the toggle and button wired below.
    auto parts = CollectionPopupLayouts::DetailFrame<PopupMinionDetail, PanelCloseForMinionDetail, TabMinionDetail>(
        POPUP::MINION_DETAIL, parent);
    PopupMinionDetail& popup = *parts.popup;
    // These three calls set the popup's panel fields, which the tab setup below dereferences
    // without a check. They have to come first.
    BuildBasic(popup, *parts.panel);
    BuildDetail(popup, *parts.panel);
    BuildRev(popup, *parts.panel);
    TabMinionDetail& tab = *parts.tabs;
    tab.baseMinion = &popup._minionBasic->game_object();
    tab.DetailMinion = &popup._minionDetail->game_object();
    tab.RevMinion = &popup._minionRev->game_object();
    // The toggle is made with the frame but used by the basic panel, so it can be passed on only
    // after BuildBasic.
    popup._minionBasic->_toggleRevolution = parts.rev;
    popup._btnHowToGet = parts.howToGet;
    return parts.root;
}

GameObject* BuildSpecPopup(GameObject* parent)
{
    // PopupFrame fills this pointer with the content panel. All the parts below hang from that
    // panel, while the popup component sits on the root.
    GameObject* panel = nullptr;
    GameObject& root = ScreenParts::PopupFrame(POPUP::MINION_SPEC, parent, {560.0f, 640.0f}, panel);
    PopupMinionSpec& popup = root.add_component<PopupMinionSpec>();
    popup._imgItem = &Holder("Portrait", *panel, {0.0f, 210.0f}, 140.0f);
    popup._tItemName = &Label("Name", *panel, {0.0f, 105.0f}, {500.0f, 40.0f}, 24.0f);
    popup._tItemDesc = &Label("Desc", *panel, {0.0f, 30.0f}, {500.0f, 90.0f}, 17.0f);
    GameObject& atk = Box("AtkIcon", *panel, {-150.0f, -50.0f}, {34.0f, 34.0f});
    // No sprite is set for the attack icon here, unlike the health and defence icons, which are
    // fixed.
    popup._imgAtk = &atk.add_component<engine::Image>();
    popup._tAtk = &LeftLabel("Atk", *panel, {-10.0f, -50.0f}, {220.0f, 34.0f}, 20.0f);
    popup._tHp = &Amount("Hp", *panel, {0.0f, -95.0f}, "ui/stat_hp");
    popup._tDefPhysic = &Amount("DefPhysic", *panel, {0.0f, -140.0f}, "ui/stat_def_physic");
    popup._tDefMagic = &Amount("DefMagic", *panel, {0.0f, -185.0f}, "ui/stat_def_magic");
    ScreenParts::CloseButton(root, *panel, {0.0f, -260.0f});
    return &root;
}

GameObject* BuildBookRow(GameObject* parent)
{
    GameObject* root = CollectionPopupLayouts::BookRow<CellBookMinion, CellPartBookMinion>("CellBookMinion", parent);
    // Every entry of _parts is dereferenced, so BookRow must have filled them all.
    for (const auto& ref : root->get<CellBookMinion>()->_parts) {
        CellPartBookMinion* part = ref.get();
        GameObject& mark = Box("New", part->game_object(), {30.0f, 30.0f}, {24.0f, 24.0f});
        part->_imgNew = &mark.add_component<engine::Image>();
        part->_imgNew->set_sprite("ui/new");
        // The mark lies over the part's upper right; without this it could catch presses meant for
        // the part.
        part->_imgNew->set_raycast_target(false);
    }
    return root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::MINION_DETAIL)), BuildDetailPopup);
    registry.add(std::string(Popups::ResourcePath(POPUP::MINION_SPEC)), BuildSpecPopup);
    // Builders take only a parent, so the lambda supplies the popup class and id that the shared
    // template needs.
    registry.add(std::string(Popups::ResourcePath(POPUP::MINION_REVOLUTION)), [](GameObject* parent) {
        return CollectionPopupLayouts::Revolution<PopupMinionRev>(POPUP::MINION_REVOLUTION, parent);
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::MINION_REV_CHANGE)), [](GameObject* parent) {
        return CollectionPopupLayouts::MaterialChoice<PopupMinionRevChange>(POPUP::MINION_REV_CHANGE, parent);
    });
    registry.add(std::string(Popups::ResourcePath(POPUP::MINION_REV_MATERIAL)), [](GameObject* parent) {
        return CollectionPopupLayouts::Recipe<PopupMinionRevMaterial>(POPUP::MINION_REV_MATERIAL, parent);
    });
    // The book popup is given this same name for its rows, so the row needs a registered builder
    // too.
    registry.add(CELL_BOOK_RESOURCE, BuildBookRow);
    registry.add(std::string(Popups::ResourcePath(POPUP::BOOK_MINIONS)), [](GameObject* parent) {
        return CollectionPopupLayouts::Book<PopupBookMinions>(POPUP::BOOK_MINIONS, parent, CELL_BOOK_RESOURCE);
    });
}

GameObject& BuildBookButton(GameObject& parent, Vec2 position, Vec2 size)
{
    engine::Button& button = ScreenParts::CaptionButton("BtnBook", parent, position, size, Localized("lblBook"));
    // The component is put on the button's own object. No click action is set here.
    button.game_object().add_component<IngameBookMinions>();
    return button.game_object();
}

} // namespace MinionPopupBuilders
