/*
 * Builds the magic user interface in code: list cells, popups, the magic tab and the battle
 * buttons. Register only stores the builders under their resource names, and each runs when its
 * resource is instantiated. BuildInMainScreen instead builds the tab and the battle buttons at
 * once and hands them to the magic controller. The builders create objects and fill the public
 * references of the screen components; icons, prices and states are left to those components,
 * which is why many pictures start with an empty sprite.
 */
#include "weapons/screens/MagicScreens.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/RectData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectLayout.h"
#include "shell/POPUP.h"
#include "shell/PanelBase.h"
#include "shell/main/DisableButton.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/receivers/CenterTokenNumber.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZUTimerController.h"
#include "weapons/ZUMagicController.h"
#include "weapons/screens/CellMagic.h"
#include "weapons/screens/CellMagicLevel.h"
#include "weapons/screens/FrameMagic.h"
#include "weapons/screens/MagicButtonSelectable.h"
#include "weapons/screens/MagicTabView.h"
#include "weapons/screens/MagicTexts.h"
#include "weapons/screens/PopupFxMagic.h"
#include "weapons/screens/PopupMagicLevelList.h"
#include "weapons/screens/PopupMagicRelease.h"
#include "weapons/screens/PopupMagicSelect.h"
#include "weapons/screens/PopupMagicUnlock.h"

namespace MagicScreens {

namespace {

using engine::GameObject;
using engine::RectLayout;
using engine::Vec2;

// Converts layout units, axis by axis, into the lengths RectLayout::place and the rect offsets
// take. Box converts its own arguments, so it must be given plain units; a value already passed
// through U would be scaled twice.
Vec2 U(Vec2 units) { return {RectLayout::ref(units.x), RectLayout::ref(units.y)}; }

// A box of `size` units at `position` (units from the parent's centre).
GameObject& Box(std::string name, GameObject& parent, Vec2 position, Vec2 size)
{
    GameObject& obj = engine::create_object(std::move(name), &parent);
    // Both anchor and position refer to the centre, with y growing upwards: in the popups below
    // titles have a positive y and the bottom buttons a negative one.
    RectLayout::place(obj, {0.5f, 0.5f}, U(position), U(size));
    return obj;
}

engine::Image& Picture(GameObject& obj, std::string sprite, bool takesHits = false)
{
    // Pictures ignore taps unless asked, so that decoration lying over a button does not swallow
    // its presses. Pass takesHits for an image that is itself the surface of a button.
    auto& image = obj.add_component<engine::Image>();
    image.set_sprite(std::move(sprite));
    image.set_raycast_target(takesHits);
    return image;
}

// A stretched child of `parent`.
GameObject& Cover(std::string name, GameObject& parent)
{
    GameObject& obj = engine::create_object(std::move(name), &parent);
    obj.rect().stretch();
    return obj;
}

// A button whose caption greys while it cannot be pressed.
engine::Button& GreyingButton(std::string name, GameObject& parent, Vec2 position, Vec2 size, std::string caption)
{
    engine::Button& button = ScreenParts::CaptionButton(std::move(name), parent, position, size, std::move(caption));
    // The DisableButton has to sit on the button's own object, because CellMagic::Reset looks it
    // up there.
    DisableButton& greying = button.game_object().add_component<DisableButton>();
    greying._btn = &button;
    greying._T1 = button.game_object().get_in_children<engine::Text>(true);
    return button;
}

// A diamond or honor price: icon and amount, red while unaffordable.
CenterTokenNumber& Price(GameObject& parent, Vec2 position)
{
    // Icon and amount share the 200 unit box without touching: the icon spans -82 to -38 and the
    // number -36 to 84.
    GameObject& obj = Box("Price", parent, position, {200.0f, 50.0f});
    CenterTokenNumber& price = obj.add_component<CenterTokenNumber>();
    GameObject& icon = Box("Icon", obj, {-60.0f, 0.0f}, {44.0f, 44.0f});
    price._imgToken = &Picture(icon, "");
    price._num = &ScreenParts::Label("Num", obj, {24.0f, 0.0f}, {120.0f, 44.0f}, 26.0f);
    // Without a sprite provider the price is still built, only with no token sprites assigned.
    if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        price._tokenSprite = icons->_iconTokens;
    return price;
}

// Creates the popup's root under the name Popups gives it, and the panel inside it. The root is
// returned for the screen component and the panel comes back through the reference, so callers may
// dereference their panel pointer only after this call.
GameObject& PopupFrame(POPUP popup, GameObject* parent, Vec2 size, GameObject*& panel)
{
    GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    panel = &ScreenParts::Panel(root, size);
    return root;
}

// Adds the close button to the panel and a PanelBase to the root with that button as its exit.
// Call it once per popup, since each call adds another PanelBase.
void AddClose(GameObject& root, GameObject& panel, Vec2 position)
{
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, position, {200.0f, 64.0f}, ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
}

// Builds the frame behind FrameMagic::RESOURCE. The frame picture takes the taps for the button on
// the same object, while the icon covering it lets them through. The 100 unit size is only a
// default: FrameMagic::CreateIn replaces the anchors and offsets afterwards.
GameObject* BuildFrameMagic(GameObject* parent)
{
    GameObject& root = engine::create_object("FrameMagic", parent);
    RectLayout::place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, U({100.0f, 100.0f}));
    Picture(root, "ui/frame_magic", true);
    FrameMagic& frame = root.add_component<FrameMagic>();
    frame._btn = &root.add_component<engine::Button>();
    GameObject& icon = Cover("Icon", root);
    frame._imgMagic = &Picture(icon, "");
    return &root;
}

// Builds one choice of the selection popup. Here the icon, not the root, carries the button and
// therefore takes the taps. The highlight measures 108 units against the root's 96, so it shows as
// a 6 unit rim on each side.
GameObject* BuildMagicBtnSelectable(GameObject* parent)
{
    GameObject& root = engine::create_object("MagicBtnSelectable", parent);
    RectLayout::place(root, {0.5f, 0.5f}, {0.0f, 0.0f}, U({96.0f, 96.0f}));
    MagicButtonSelectable& choice = root.add_component<MagicButtonSelectable>();
    GameObject& fx = Box("Fx", root, {0.0f, 0.0f}, {108.0f, 108.0f});
    choice._imgFx = &Picture(fx, "ui/select_highlight");
    GameObject& icon = Cover("Icon", root);
    choice._iconMagic = &Picture(icon, "", true);
    choice._btnMagic = &icon.add_component<engine::Button>();
    // Under the icon, in the gap between the rows of choices.
    choice._tState = &ScreenParts::Label("State", root, {0.0f, -59.0f}, {110.0f, 22.0f}, 17.0f);
    return &root;
}

// Builds a row of the magic list, 620 by 104 units and anchored to the middle of its parent's top
// edge. From left to right the frame spans -306 to -218, the texts -210 to 110, the info button
// 116 to 164 and the open or upgrade button 173 to 303. A wider part has to take its room from a
// neighbour.
GameObject* BuildCellMagic(GameObject* parent)
{
    GameObject& root = engine::create_object("CellMagic", parent);
    RectLayout::place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, U({620.0f, 104.0f}));
    Picture(root, "ui/cell");
    CellMagic& cell = root.add_component<CellMagic>();
    GameObject& frameHolder = Box("Frame", root, {-262.0f, 0.0f}, {88.0f, 88.0f});
    // Goes through the resource registry, so the frame's builder must be registered before the
    // first cell is made. The result can be null, hence the check before it is used.
    cell._magicFrame = FrameMagic::CreateIn(&frameHolder);
    // Undoes the 0.1 to 0.9 margins set by CreateIn, so the frame fills the whole 88 unit holder.
    if (FrameMagic* frame = cell._magicFrame.get())
        frame->game_object().rect().stretch();
    cell._tName = &ScreenParts::Label("Name", root, {-50.0f, 26.0f}, {320.0f, 40.0f}, 24.0f);
    cell._tDesc = &ScreenParts::Label("Desc", root, {-50.0f, -20.0f}, {320.0f, 52.0f}, 17.0f);
    cell._btnInfo = &ScreenParts::CaptionButton("BtnInfo", root, {140.0f, 0.0f}, {48.0f, 48.0f}, "i");

    // Open and upgrade buttons share one place, because CellMagic::ResetDisplay shows just one of
    // them at a time. Their captions start empty and are set in CellMagic::Reset.
    engine::Button& open = GreyingButton("BtnOpen", root, {238.0f, 0.0f}, {130.0f, 84.0f}, "");
    cell._btnOpen = &open;
    // Fetched before the Cost label is added, so the search for a text among the children cannot
    // return the price instead of the caption.
    cell._tuiOpen = open.game_object().get_in_children<engine::Text>(true);
    // Moves the caption to the upper half of the button, 18 units above the centre, to leave the
    // lower half to the token icon and the price.
    RectLayout::place(cell._tuiOpen->game_object(), {0.5f, 0.5f}, U({0.0f, 18.0f}), U({130.0f, 36.0f}));
    GameObject& openIcon = Box("Icon", open.game_object(), {-36.0f, -18.0f}, {30.0f, 30.0f});
    Picture(openIcon, "icon/token_2");
    cell._tOpenCost = &ScreenParts::Label("Cost", open.game_object(), {16.0f, -18.0f}, {64.0f, 32.0f}, 20.0f);

    engine::Button& upgrade = GreyingButton("BtnUpgrade", root, {238.0f, 0.0f}, {130.0f, 84.0f}, "");
    cell._btnUpgrade = &upgrade;
    // As with the open button, the caption has to be found before the Cost label joins it.
    cell._tuiUpgrade = upgrade.game_object().get_in_children<engine::Text>(true);
    RectLayout::place(cell._tuiUpgrade->game_object(), {0.5f, 0.5f}, U({0.0f, 18.0f}), U({130.0f, 36.0f}));
    GameObject& upgradeIcon = Box("Icon", upgrade.game_object(), {-36.0f, -18.0f}, {30.0f, 30.0f});
    Picture(upgradeIcon, "icon/token_3");
    cell._tCost = &ScreenParts::Label("Cost", upgrade.game_object(), {16.0f, -18.0f}, {64.0f, 32.0f}, 20.0f);

    GameObject& fx = Cover("FxUpgrade", root);
    cell.m_fxUpgrade = &fx.add_component<engine::Animator>();
    // Starts hidden, in line with CellMagic, which switches the object on only to play the effect.
    fx.set_active(false);
    return &root;
}

// Builds a row of the level list. Level and description keep 10 units apart, the first ending at
// -135 and the second starting at -125, and the width of 500 fits the 520 unit table of
// BuildLevelList.
GameObject* BuildCellMagicLevel(GameObject* parent)
{
    GameObject& root = engine::create_object("CellMagicLevel", parent);
    RectLayout::place(root, {0.5f, 1.0f}, {0.0f, 0.0f}, U({500.0f, 86.0f}));
    Picture(root, "ui/cell");
    CellMagicLevel& cell = root.add_component<CellMagicLevel>();
    cell._tLev = &ScreenParts::Label("Lev", root, {-190.0f, 0.0f}, {110.0f, 40.0f}, 24.0f);
    cell._tDesc = &ScreenParts::Label("Desc", root, {60.0f, 0.0f}, {370.0f, 76.0f}, 18.0f);
    return &root;
}

// Builds the level list popup: the magic's icon and name on top, a strip for one level under them,
// then the table of levels. The table spans 180 to -400, between the strip's lower edge at 210 and
// the close button's upper edge at -408, so making it taller needs a taller panel too.
GameObject* BuildLevelList(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::MAGIC_LEVEL_LIST, parent, {580.0f, 960.0f}, panel);
    PopupMagicLevelList& screen = root.add_component<PopupMagicLevelList>();
    GameObject& icon = Box("Icon", *panel, {-200.0f, 390.0f}, {110.0f, 110.0f});
    screen.m_magicIcon = &Picture(icon, "");
    screen.m_magicName = &ScreenParts::Label("Name", *panel, {60.0f, 410.0f}, {380.0f, 50.0f}, 30.0f);
    GameObject& current = Box("Current", *panel, {0.0f, 270.0f}, {540.0f, 120.0f});
    Picture(current, "ui/cell");
    GameObject& smallIcon = Box("Icon", current, {-215.0f, 0.0f}, {80.0f, 80.0f});
    screen._imgMagic = &Picture(smallIcon, "");
    screen._tMaigicName = &ScreenParts::Label("Name", current, {50.0f, 30.0f}, {400.0f, 40.0f}, 22.0f);
    screen._tLevDesc = &ScreenParts::Label("Desc", current, {50.0f, -16.0f}, {400.0f, 60.0f}, 18.0f);
    GameObject& table = Box("TableView", *panel, {0.0f, -110.0f}, {520.0f, 580.0f});
    screen.m_tableView = &table.add_component<engine::TableView>();
    AddClose(root, *panel, {0.0f, -440.0f});
    return &root;
}

// Builds the popup that asks before a magic is released, with its price. Confirm and close stand
// at -120 and 120 with a width of 200, which leaves 40 units between them; the unlock and select
// popups use the same pair.
GameObject* BuildRelease(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::MAGIC_RELEASE, parent, {560.0f, 600.0f}, panel);
    PopupMagicRelease& screen = root.add_component<PopupMagicRelease>();
    ScreenParts::Label("Title", *panel, {0.0f, 250.0f}, {500.0f, 50.0f}, 30.0f,
                       ScreenParts::Localized("lblMagicReleaseTitle"));
    // An empty holder: no icon is built into it here.
    screen._panelIcon = &Box("PanelIcon", *panel, {0.0f, 130.0f}, {150.0f, 150.0f});
    screen._tMagicName = &ScreenParts::Label("Name", *panel, {0.0f, 25.0f}, {500.0f, 44.0f}, 26.0f);
    screen._tMagicDesc = &ScreenParts::Label("Desc", *panel, {0.0f, -40.0f}, {500.0f, 80.0f}, 20.0f);
    screen._tokenReleaseMagic = &Price(*panel, {0.0f, -120.0f});
    screen._btnReleaseMagic = &ScreenParts::CaptionButton("BtnRelease", *panel, {-120.0f, -230.0f}, {200.0f, 64.0f},
                                                          ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -230.0f});
    return &root;
}

// Builds the popup that offers a slot for a price. It names no magic, so it has neither icon nor
// description and a lower panel.
GameObject* BuildUnlock(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::MAGIC_UNLOCK, parent, {560.0f, 420.0f}, panel);
    PopupMagicUnlock& screen = root.add_component<PopupMagicUnlock>();
    ScreenParts::Label("Title", *panel, {0.0f, 150.0f}, {500.0f, 50.0f}, 30.0f,
                       ScreenParts::Localized("lblMagicUnlockTitle"));
    screen._tokenBuyMagicSlot = &Price(*panel, {0.0f, 30.0f});
    screen._btnMagicSlot = &ScreenParts::CaptionButton("BtnUnlock", *panel, {-120.0f, -140.0f}, {200.0f, 64.0f},
                                                       ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -140.0f});
    return &root;
}

// Builds the selection popup: two rows for the choices, and below them a sample area for the
// details of one magic. The rows are left empty here, as the choices are a resource of their own.
GameObject* BuildSelect(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::MAGIC_SELECT, parent, {600.0f, 820.0f}, panel);
    PopupMagicSelect& screen = root.add_component<PopupMagicSelect>();
    ScreenParts::Label("Title", *panel, {0.0f, 360.0f}, {540.0f, 50.0f}, 30.0f,
                       ScreenParts::Localized("lblMagicSelectTitle"));
    // Five choices a row; the selection buttons are laid out by the row.
    const auto Row = [&panel](const char* name, float y) -> GameObject& {
        GameObject& row = Box(name, *panel, {0.0f, y}, {560.0f, 110.0f});
        // Five choices of 96 units with four gaps of 12 take 528 of the row's 560 units; a sixth
        // would need 636 and not fit.
        row.add_component<engine::HorizontalLayout>().set_spacing(RectLayout::ref(12.0f));
        return row;
    };
    // The rows are 120 units apart. With choices centred in them, the upper icons end at 212 and
    // the lower ones begin at 188, and the 22 unit state label fits in between, from 212 to 190.
    screen._panelMagics1 = &Row("PanelMagics1", 260.0f);
    screen._panelMagics2 = &Row("PanelMagics2", 140.0f);
    GameObject& sample = Box("Sample", *panel, {0.0f, -90.0f}, {540.0f, 260.0f});
    Picture(sample, "ui/cell");
    screen._sampleGO = &sample;
    screen._panelSample = &Box("PanelSample", sample, {-180.0f, 20.0f}, {140.0f, 140.0f});
    screen._tNameSample = &ScreenParts::Label("Name", sample, {80.0f, 80.0f}, {340.0f, 44.0f}, 26.0f);
    screen._tLevSample = &ScreenParts::Label("Lev", sample, {80.0f, 36.0f}, {340.0f, 36.0f}, 22.0f);
    screen._tDescSample = &ScreenParts::Label("Desc", sample, {50.0f, -60.0f}, {420.0f, 110.0f}, 19.0f);
    screen._btnSelectMagic = &ScreenParts::CaptionButton("BtnSelect", *panel, {-120.0f, -340.0f}, {200.0f, 64.0f},
                                                         ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {120.0f, -340.0f});
    return &root;
}

// Builds the announcement of a magic. It skips PopupFrame and AddClose, so it has a clear
// backdrop, no standard panel and no close button.
GameObject* BuildFxMagic(GameObject* parent)
{
    // The image of this root is used below without a null check, so the builder relies on
    // PopupRoot putting one there.
    GameObject& root =
        ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::FX_MAGIC)), parent, engine::Color::clear());
    // An announcement only: taps go through to the battle.
    root.get<engine::Image>()->set_raycast_target(false);
    PopupFxMagic& screen = root.add_component<PopupFxMagic>();
    GameObject& panel = Box("Panel", root, {0.0f, 300.0f}, {420.0f, 200.0f});
    Picture(panel, "ui/fx_magic");
    GameObject& fx = Cover("Fx", panel);
    screen._aniFx = &fx.add_component<engine::Animator>();
    GameObject& icon = Box("Icon", panel, {-120.0f, 0.0f}, {130.0f, 130.0f});
    screen._imgMagic = &Picture(icon, "");
    screen._tMagicName = &ScreenParts::Label("Name", panel, {70.0f, 0.0f}, {240.0f, 60.0f}, 30.0f);
    // The wait runs here when the scene has no magic controller.
    root.add_component<ZUTimerController>();
    return &root;
}

BtnMagic& BuildMagicButton(int slot, GameObject& bar)
{
    GameObject& root = engine::create_object("BtnMagic" + std::to_string(slot), &bar);
    engine::RectData& r = root.rect();
    r.anchor_min = {0.0f, 0.0f};
    r.anchor_max = {0.33f, 1.0f};
    r.offset_min = U({6.0f, 6.0f});
    r.offset_max = U({-6.0f, -6.0f});
    BtnMagic& btn = root.add_component<BtnMagic>();
    // The root picture is the icon and also the surface that takes the taps; the covers above it
    // let them through.
    btn._imgOrigin = &Picture(root, "", true);
    btn._btn = &root.add_component<engine::Button>();
    GameObject& gray = Cover("Gray", root);
    btn._imgGray = &Picture(gray, "");
    // BtnMagic::Init gives this cover the same icon as the root, so the dark, mostly opaque tint
    // makes it a greyed copy, which SetTimer then fills by the remaining share.
    btn._imgGray->set_color(engine::Color{0.35f, 0.35f, 0.35f, 0.85f});
    GameObject& white = Cover("White", root);
    btn._imgWhite = &Picture(white, "");
    // Clear until BtnMagic::StartFlash colours it; a visible start would hide the icon of a button
    // that has not flashed yet.
    btn._imgWhite->set_color(engine::Color::clear());
    btn._TTime = &ScreenParts::Label("Time", root, {0.0f, 0.0f}, {100.0f, 40.0f}, 24.0f);
    GameObject& silent = Cover("Silent", root);
    Picture(silent, "ui/magic_silent");
    btn._goSilent = &silent;
    btn._aniSilent = &silent.add_component<engine::Animator>();
    // Hidden from the start, as BtnMagic::Init also leaves it; AniFxSilent switches it on.
    silent.set_active(false);
    return btn;
}

} // namespace

// Ties the resource names to their builders. It must run before the first of these resources is
// instantiated, but the order within it does not matter, since nothing is built here. A cell's
// name has to match the one its table is given, such as CELL_MAGIC_RESOURCE in BuildInMainScreen.
void Register(engine::ResourceRegistry& registry)
{
    registry.add(FrameMagic::RESOURCE, BuildFrameMagic);
    registry.add(MagicButtonSelectable::RESOURCE, BuildMagicBtnSelectable);
    registry.add(CELL_MAGIC_RESOURCE, BuildCellMagic);
    registry.add(PopupMagicLevelList::CELL_RESOURCE, BuildCellMagicLevel);
    registry.add(std::string(Popups::ResourcePath(POPUP::MAGIC_LEVEL_LIST)), BuildLevelList);
    registry.add(std::string(Popups::ResourcePath(POPUP::MAGIC_RELEASE)), BuildRelease);
    registry.add(std::string(Popups::ResourcePath(POPUP::MAGIC_UNLOCK)), BuildUnlock);
    registry.add(std::string(Popups::ResourcePath(POPUP::MAGIC_SELECT)), BuildSelect);
    registry.add(std::string(Popups::ResourcePath(POPUP::FX_MAGIC)), BuildFxMagic);
}

// Fills the magic tab with the slot menu and, under it, the list of magics. The returned pointers
// let the caller pass both to the magic controller.
MagicTab BuildMagicTab(GameObject& panel)
{
    // The screen takes the panel's place-holding title's room.
    if (GameObject* title = panel.find_child("Title"))
        title->set_active(false);
    MagicTab tab;
    GameObject& menu = Box("TopMenuMagic", panel, {0.0f, 165.0f}, {620.0f, 110.0f});
    tab.topMenu = &menu.add_component<TopMenuMagic>();
    for (int k = 0; k < TopMenuMagic::SLOTS; ++k) {
        const auto slot = static_cast<size_t>(k);
        // Slots 0, 1 and 2 land at -205, 0 and 205. At 195 units wide they leave gaps of 10 and
        // reach 302.5 to either side, within the menu's 310.
        GameObject& holder = Box("Slot" + std::to_string(k), menu, {-205.0f + 205.0f * static_cast<float>(k), 0.0f},
                                 {195.0f, 104.0f});
        Picture(holder, "ui/magic_slot");
        GameObject& icon = Box("Icon", holder, {-50.0f, 0.0f}, {84.0f, 84.0f});
        tab.topMenu->_iconMagicList[slot] = &Picture(icon, "");
        // Only the release button leaves room for the icon, starting at -3 where the icon ends at
        // -8. The select and unlock buttons each cover the whole slot, so the three are meant as
        // alternatives and not to be seen together.
        tab.topMenu->_btnRelease[slot] = &ScreenParts::CaptionButton(
            "BtnRelease", holder, {45.0f, 0.0f}, {96.0f, 60.0f}, ScreenParts::Localized("lblMagicRelease"));
        tab.topMenu->_btnSelect[slot] = &ScreenParts::CaptionButton("BtnSelect", holder, {0.0f, 0.0f},
                                                                    {195.0f, 104.0f},
                                                                    ScreenParts::Localized("lblMagicSelect"));
        tab.topMenu->_btnUnlock[slot] = &ScreenParts::CaptionButton("BtnUnlock", holder, {0.0f, 0.0f},
                                                                    {195.0f, 104.0f},
                                                                    ScreenParts::Localized("lblMagicUnlock"));
    }
    // The table spans 105 to -215, 5 units below the menu, and its 630 units hold the 620 unit
    // cells. At a height of 320, three rows of 104 are fully visible.
    GameObject& table = Box("TableView", panel, {0.0f, -55.0f}, {630.0f, 320.0f});
    tab.tableView = &table.add_component<engine::TableView>();
    // The tab view and the returned tab refer to the same table.
    panel.add_component<MagicTabView>()._tableView = tab.tableView;
    return tab;
}

// Builds the bar in the battle view's lower right corner with one button for each of the three
// slots.
std::array<BtnMagic*, 3> BuildMagicButtons(GameObject& battleView)
{
    GameObject& bar = engine::create_object("MagicButtons", &battleView);
    RectLayout::place(bar, {1.0f, 0.0f}, U({-170.0f, 60.0f}), U({330.0f, 110.0f}));
    // A braced list is evaluated from left to right, so the buttons are created in slot order and
    // array index equals slot.
    return {&BuildMagicButton(0, bar), &BuildMagicButton(1, bar), &BuildMagicButton(2, bar)};
}

// Entry point for the parts that live in the main screen; the screen's objects and the magic
// controller have to exist before it is called.
void BuildInMainScreen(GameObject& mainScreen)
{
    GameObject* panel = mainScreen.find_child("Panels/Magic");
    GameObject* battleView = mainScreen.find_child("BattleView");
    // Both places are checked before anything is built, so a failure leaves the main screen
    // unchanged.
    if (!panel || !battleView) {
        spdlog::error("MagicScreens: the main screen has no magic panel or battle view");
        return;
    }
    const MagicTab tab = BuildMagicTab(*panel);
    const std::array<BtnMagic*, 3> buttons = BuildMagicButtons(*battleView);
    ZUMagicController* magic = ZUMagicController::Find();
    // By now the tab and the buttons exist; without a controller they remain in the scene but are
    // connected to nothing.
    if (!magic) {
        spdlog::error("MagicScreens: no magic controller to show the magic screens");
        return;
    }
    // Array position is the slot number here too, so the order must be kept.
    magic->SetMagicButtons({buttons[0], buttons[1], buttons[2]});
    magic->SetTopMenu(tab.topMenu);
    magic->SetTableView(tab.tableView, CELL_MAGIC_RESOURCE);
}

} // namespace MagicScreens
