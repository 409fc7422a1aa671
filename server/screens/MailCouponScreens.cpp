/*
 * Builds the mailbox, its row, the mail detail and the coupon popup as object trees, and registers
 * each builder under its resource path. A builder adds the screen or cell component to the root
 * and then stores the labels, buttons and images it makes in that component's fields. Layout stays
 * here and behaviour in the components, so the fields must all be set before the builder returns.
 * Fixed captions are localized during the build, while labels that depend on a mail or a typed
 * code are left without text.
 */
#include "server/screens/MailCouponScreens.h"

#include <string>

#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "server/screens/CellMail.h"
#include "server/screens/PopupMailBox.h"
#include "server/screens/PopupMailDetail.h"
#include "server/screens/PopupOptionCoupon.h"
#include "server/screens/ZUCouponButton.h"
#include "shell/PanelBase.h"
#include "shell/POPUP.h"
#include "shell/main/DisableButton.h"
#include "shell/screens/CodeKeypad.h"
#include "shell/screens/ScreenParts.h"

namespace MailCouponScreens {

namespace {

using engine::RectLayout;

// Returns the root for the components and sets `panel`, the parent of the visible parts.
engine::GameObject& Frame(POPUP popup, engine::GameObject* parent, engine::Vec2 size, engine::GameObject*& panel)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    panel = &ScreenParts::Panel(root, size);
    return root;
}

// Adds PanelBase to the root and gives it the close button. Call it once per root, after Frame has
// made the panel.
void AddClose(engine::GameObject& root, engine::GameObject& panel, engine::Vec2 position)
{
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, position, {200.0f, 60.0f}, ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
}

// A reward group: its currency icon and amount.
engine::GameObject& RewardGroup(const std::string& name, engine::GameObject& cell, float x, engine::Image*& icon,
                                engine::Text*& value)
{
    // `icon` and `value` are results, written anew by each call. Inside the group of height 80 the
    // icon spans 34 to -10 and the amount -12 to -40, so they do not overlap.
    engine::GameObject& group = engine::create_object(name, &cell);
    RectLayout::place(group, {0.5f, 0.5f}, {RectLayout::ref(x), 0.0f}, {RectLayout::ref(70.0f), RectLayout::ref(80.0f)});
    engine::GameObject& iconObject = engine::create_object("Icon", &group);
    RectLayout::place(iconObject, {0.5f, 0.5f}, {0.0f, RectLayout::ref(12.0f)},
                      {RectLayout::ref(44.0f), RectLayout::ref(44.0f)});
    icon = &iconObject.add_component<engine::Image>();
    // The icon takes no touches, so they pass to the row behind it.
    icon->set_raycast_target(false);
    value = &ScreenParts::Label("Value", group, {0.0f, -26.0f}, {70.0f, 28.0f}, 18.0f);
    return group;
}

// Builds the mail row in columns across a width of 560, that is -280 to 280. The texts span -265
// to 15, the two rewards 15 to 85 and 85 to 155, and the buttons 170 to 270. Widening one column
// means moving its neighbours.
engine::GameObject* BuildMailCell(engine::GameObject* parent)
{
    engine::GameObject& cellObject = engine::create_object("CellMail", parent);
    RectLayout::place(cellObject, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(560.0f), RectLayout::ref(86.0f)});
    cellObject.add_component<engine::Image>().set_sprite("ui/cell");
    CellMail& cell = cellObject.add_component<CellMail>();
    cell._tTitle = &ScreenParts::Label("Title", cellObject, {-125.0f, 18.0f}, {280.0f, 36.0f}, 22.0f);
    cell._tDesc = &ScreenParts::Label("Desc", cellObject, {-125.0f, -20.0f}, {280.0f, 36.0f}, 16.0f);
    engine::Image* icon = nullptr;
    engine::Text* value = nullptr;
    cell._goToken0 = &RewardGroup("Reward0", cellObject, 50.0f, icon, value);
    // Both pointers must be stored before the next RewardGroup call, which overwrites them.
    cell._imgToken0 = icon;
    cell._tVal0 = value;
    cell._goToken1 = &RewardGroup("Reward1", cellObject, 120.0f, icon, value);
    cell._imgToken1 = icon;
    cell._tVal1 = value;
    engine::Button& get = ScreenParts::CaptionButton("BtnGet", cellObject, {220.0f, 18.0f}, {100.0f, 36.0f},
                                                     ScreenParts::Localized("lblReceive"));
    cell._btnGet = &get;
    // Greying needs the button and its caption, so both are handed over; the caption is the Text
    // found below the button.
    DisableButton& greying = get.game_object().add_component<DisableButton>();
    greying._btn = &get;
    greying._T1 = get.game_object().get_in_children<engine::Text>(true);
    cell._btnDetail = &ScreenParts::CaptionButton("BtnDetail", cellObject, {220.0f, -22.0f}, {100.0f, 36.0f},
                                                  ScreenParts::Localized("lblDetail"));
    return &cellObject;
}

// Builds the mailbox. The table spans 370 to -330, between the title (lower edge 380) and the
// bottom buttons (upper edge -360).
engine::GameObject* BuildMailBox(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Frame(POPUP::MAIL, parent, {600.0f, 900.0f}, panel);
    PopupMailBox& screen = root.add_component<PopupMailBox>();
    ScreenParts::Label("Title", *panel, {0.0f, 410.0f}, {540.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblMail"));
    engine::GameObject& table = engine::create_object("TableView", panel);
    RectLayout::place(table, {0.5f, 0.5f}, {0.0f, RectLayout::ref(20.0f)},
                      {RectLayout::ref(570.0f), RectLayout::ref(700.0f)});
    screen.m_tableView = &table.add_component<engine::TableView>();
    // Shares the table's centre and starts visible, so the screen has to hide it when there is
    // mail.
    screen._tNoneMail = &ScreenParts::Label("NoneMail", *panel, {0.0f, 20.0f}, {540.0f, 60.0f}, 24.0f,
                                            ScreenParts::Localized("uiNoMail"));
    screen._btnGetAll = &ScreenParts::CaptionButton("BtnGetAll", *panel, {-120.0f, -390.0f}, {220.0f, 60.0f},
                                                    ScreenParts::Localized("lblReceiveAll"));
    AddClose(root, *panel, {120.0f, -390.0f});
    return &root;
}

// Builds the mail detail. The body spans 160 to -120, which leaves room for the title above and
// the close button below; both texts are filled by the screen.
engine::GameObject* BuildMailDetail(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Frame(POPUP::MAIL_DEAIL, parent, {560.0f, 520.0f}, panel);
    PopupMailDetail& screen = root.add_component<PopupMailDetail>();
    screen._tTitle = &ScreenParts::Label("Title", *panel, {0.0f, 200.0f}, {500.0f, 60.0f}, 28.0f);
    screen._tDesc = &ScreenParts::Label("Desc", *panel, {0.0f, 20.0f}, {500.0f, 280.0f}, 22.0f);
    AddClose(root, *panel, {0.0f, -200.0f});
    return &root;
}

// Builds the coupon popup from top to bottom: last code, current code, warning, keypad, buttons.
// The three labels span 415 to 375, 370 to 300 and 297 to 247, so little height is left between
// them.
engine::GameObject* BuildCoupon(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Frame(POPUP::OPTION_COUPON, parent, {600.0f, 1000.0f}, panel);
    PopupOptionCoupon& screen = root.add_component<PopupOptionCoupon>();
    ScreenParts::Label("Title", *panel, {0.0f, 450.0f}, {540.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblCoupon"));
    screen._lastCoupon = &ScreenParts::Label("LastCoupon", *panel, {0.0f, 395.0f}, {540.0f, 40.0f}, 18.0f);
    screen._currCoupon = &ScreenParts::Label("CurrCoupon", *panel, {0.0f, 335.0f}, {540.0f, 70.0f}, 36.0f);
    screen._tWarnning = &ScreenParts::Label("Warnning", *panel, {0.0f, 272.0f}, {540.0f, 50.0f}, 20.0f);
    // The keypad passes its key objects to this callback, which makes them coupon keys. The keypad
    // itself therefore needs to know nothing of coupons.
    CodeKeypad::Build(*panel, 200.0f, [](engine::GameObject& keyObject, char ch, bool isBack, bool isReset) {
        ZUCouponButton& key = keyObject.add_component<ZUCouponButton>();
        key._ch = ch;
        key._isBackKey = isBack;
        key._isResetKey = isReset;
    });
    screen._btnConfirm = &ScreenParts::CaptionButton("BtnConfirm", *panel, {-140.0f, -430.0f}, {220.0f, 70.0f},
                                                     ScreenParts::Localized("lblConfirm"));
    AddClose(root, *panel, {140.0f, -430.0f});
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::MAIL)), BuildMailBox);
    // The row goes by the mailbox's own constant, so the path is written in one place.
    registry.add(PopupMailBox::CELL_RESOURCE, BuildMailCell);
    registry.add(std::string(Popups::ResourcePath(POPUP::MAIL_DEAIL)), BuildMailDetail);
    registry.add(std::string(Popups::ResourcePath(POPUP::OPTION_COUPON)), BuildCoupon);
}

} // namespace MailCouponScreens
