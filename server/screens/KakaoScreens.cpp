/*
 * Builds the Kakao popups and table rows as object trees and registers a builder for each resource
 * path. A builder makes the root, adds the screen or cell component to it, creates the visible
 * parts and stores pointers to them in the component's fields. Those fields are the only link
 * between layout and behaviour here, so a part that is added or replaced must be assigned again.
 * The small helpers at the top keep frame, table, picture and row alike across the screens.
 */
#include "server/screens/KakaoScreens.h"

#include <string>

#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "server/screens/CellInviteKakaoFriend.h"
#include "server/screens/CellKakaoFriend.h"
#include "server/screens/PopupInviteKakaoFriends.h"
#include "server/screens/PopupKakaoFriends.h"
#include "server/screens/PopupKakaoWaiting.h"
#include "server/screens/PopupUnMatchKakaoId.h"
#include "shell/PanelBase.h"
#include "shell/PopupManager.h"
#include "shell/POPUP.h"
#include "shell/screens/PopupInert.h"
#include "shell/screens/ScreenParts.h"

namespace KakaoScreens {

namespace {

using engine::RectLayout;

// Returns the root and hands the panel back through `panel`. Screen components belong on the root,
// visible parts on the panel.
engine::GameObject& Frame(POPUP popup, engine::GameObject* parent, engine::Vec2 size, engine::GameObject*& panel)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    panel = &ScreenParts::Panel(root, size);
    return root;
}

// The button sits on the panel, but PanelBase goes on the root and learns of the button through
// _btnExit. Call it once per root, as each call adds another PanelBase.
void AddClose(engine::GameObject& root, engine::GameObject& panel, engine::Vec2 position)
{
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, position, {200.0f, 60.0f}, ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
}

// Centred 10 units below the panel's middle. A height of 560 thus runs from 270 down to -290,
// which clears the guide above (lower edge 275) and the close button below (upper edge -330).
engine::TableView& Table(engine::GameObject& panel, engine::Vec2 size)
{
    engine::GameObject& table = engine::create_object("TableView", &panel);
    RectLayout::place(table, {0.5f, 0.5f}, {0.0f, RectLayout::ref(-10.0f)},
                      {RectLayout::ref(size.x), RectLayout::ref(size.y)});
    return table.add_component<engine::TableView>();
}

engine::Image& Picture(engine::GameObject& cell)
{
    engine::GameObject& img = engine::create_object("Img", &cell);
    RectLayout::place(img, {0.0f, 0.5f}, {RectLayout::ref(50.0f), 0.0f}, {RectLayout::ref(64.0f), RectLayout::ref(64.0f)});
    engine::Image& image = img.add_component<engine::Image>();
    // The picture takes no touches, so they reach what lies beneath it.
    image.set_raycast_target(false);
    return image;
}

// Shared base of both row templates, anchored to the top middle of its parent. Its width of 500
// fits within the 520 wide tables.
engine::GameObject& CellRoot(const char* name, engine::GameObject* parent)
{
    engine::GameObject& cellObj = engine::create_object(name, parent);
    RectLayout::place(cellObj, {0.5f, 1.0f}, {0.0f, 0.0f}, {RectLayout::ref(500.0f), RectLayout::ref(80.0f)});
    cellObj.add_component<engine::Image>().set_sprite("ui/cell");
    return cellObj;
}

// Builds the invitation row. The picture gets no sprite here and the title no text, since both
// depend on the friend shown.
engine::GameObject* BuildInviteCell(engine::GameObject* parent)
{
    engine::GameObject& cellObj = CellRoot("CellInviteKakaoFriend", parent);
    CellInviteKakaoFriend& cell = cellObj.add_component<CellInviteKakaoFriend>();
    cell._img = &Picture(cellObj);
    cell._tTitle = &ScreenParts::Label("Title", cellObj, {-20.0f, 0.0f}, {260.0f, 60.0f}, 24.0f);
    cell._btnSend = &ScreenParts::CaptionButton("BtnSend", cellObj, {170.0f, 0.0f}, {140.0f, 56.0f}, "초대");
    // DisableButton sits on the button's own object and is handed both the button and its caption.
    // The cell keeps a pointer to it as well as to the button.
    DisableButton& dis = cell._btnSend->game_object().add_component<DisableButton>();
    dis._btn = cell._btnSend.get();
    // The caption is found by its child name; if there is no such child, _T1 is simply left unset.
    if (engine::GameObject* caption = cell._btnSend->game_object().find_child("Text"))
        dis._T1 = caption->get<engine::Text>();
    cell._disBtn = &dis;
    return &cellObj;
}

// Builds the friend row. Unlike the invitation row it has no DisableButton: a check mark with the
// same centre as the send button (x 170) is there for the cell to show.
engine::GameObject* BuildFriendCell(engine::GameObject* parent)
{
    engine::GameObject& cellObj = CellRoot("CellKakaoFriend", parent);
    CellKakaoFriend& cell = cellObj.add_component<CellKakaoFriend>();
    cell._img = &Picture(cellObj);
    cell._tTitle = &ScreenParts::Label("Title", cellObj, {-20.0f, 0.0f}, {260.0f, 60.0f}, 24.0f);
    cell._btnSend = &ScreenParts::CaptionButton("BtnSend", cellObj, {170.0f, 0.0f}, {140.0f, 56.0f}, "선물");
    engine::GameObject& dis = engine::create_object("ImgDis", &cellObj);
    RectLayout::place(dis, {0.5f, 0.5f}, {RectLayout::ref(170.0f), 0.0f}, {RectLayout::ref(56.0f), RectLayout::ref(56.0f)});
    cell._imgDis = &dis.add_component<engine::Image>();
    cell._imgDis->set_sprite("ui/check");
    // Hidden in the template, so a new row starts without the mark.
    dis.set_active(false);
    return &cellObj;
}

// Builds the invitation list. Frame sets `panel`, so it must run before anything is placed on it;
// the guide is left without text for the screen to fill.
engine::GameObject* BuildInvite(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Frame(POPUP::INVITE_FRIENDS_KAKAO, parent, {560.0f, 820.0f}, panel);
    PopupInviteKakaoFriends& screen = root.add_component<PopupInviteKakaoFriends>();
    ScreenParts::Label("Title", *panel, {0.0f, 360.0f}, {500.0f, 60.0f}, 30.0f, "친구 초대");
    screen._tGuide = &ScreenParts::Label("Guide", *panel, {0.0f, 300.0f}, {500.0f, 50.0f}, 22.0f);
    screen.m_tableView = &Table(*panel, {520.0f, 560.0f});
    AddClose(root, *panel, {0.0f, -360.0f});
    return &root;
}

// Builds the friends list, laid out like the invitation list but with a table of 500 instead of
// 560. Two buttons share the bottom row: centred at -120 and 120 and 200 wide, they leave a gap of
// 40 between them.
engine::GameObject* BuildFriends(engine::GameObject* parent)
{
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Frame(POPUP::FRIENDS_KAKAO, parent, {560.0f, 820.0f}, panel);
    PopupKakaoFriends& screen = root.add_component<PopupKakaoFriends>();
    ScreenParts::Label("Title", *panel, {0.0f, 360.0f}, {500.0f, 60.0f}, 30.0f, "카카오톡 친구");
    screen._tGuide = &ScreenParts::Label("Guide", *panel, {0.0f, 300.0f}, {500.0f, 50.0f}, 22.0f);
    screen.m_tableView = &Table(*panel, {520.0f, 500.0f});
    screen._btnInviteFriends =
        &ScreenParts::CaptionButton("BtnInviteFriends", *panel, {-120.0f, -360.0f}, {200.0f, 60.0f}, "친구 초대");
    // The scene's wiring: the invite button opens the invitation list.
    screen._btnInviteFriends->on_click.bind([] {
        // The manager is looked up at the click, not at build time, and a click without one does
        // nothing.
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::INVITE_FRIENDS_KAKAO, 0, engine::Value(int32_t{0}));
    });
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", *panel, {120.0f, -360.0f}, {200.0f, 60.0f}, ScreenParts::Localized("lblClose"));
    // Same wiring as AddClose, written out here because the button is placed beside the invite
    // button.
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

// Builds the waiting popup. It gets no PanelBase: both ways out, the cover and the button, are
// handed to the screen, which can thus decide when they close.
engine::GameObject* BuildWaiting(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::KAKAO_WAITING)), parent);
    PopupKakaoWaiting& screen = root.add_component<PopupKakaoWaiting>();
    // Covers the backdrop: a touch anywhere closes once an outcome is shown.
    engine::GameObject& cover = engine::create_object("BtnExitTransparent", &root);
    // Made before the panel, so that the panel and its button lie over the cover.
    cover.rect().stretch();
    // The image is fully transparent and serves only to give the button an area to touch.
    cover.add_component<engine::Image>().set_color(engine::Color::white().with_alpha(0.0f));
    screen._btnExitTranparent = &cover.add_component<engine::Button>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 320.0f});
    screen._tGuide = &ScreenParts::Label("Guide", panel, {0.0f, 40.0f}, {480.0f, 160.0f}, 24.0f);
    screen._btnExit =
        &ScreenParts::CaptionButton("BtnExit", panel, {0.0f, -100.0f}, {200.0f, 60.0f}, ScreenParts::Localized("lblClose"));
    return &root;
}

// The notice shown while the app quits after a logout or a leave: no button.
engine::GameObject* BuildQuitNotice(POPUP popup, engine::GameObject* parent, std::string text)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(popup)), parent);
    // Stands where the other popups have their screen component; with no PanelBase either, nothing
    // here offers a way to close the notice.
    root.add_component<PopupInert>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 260.0f});
    ScreenParts::Label("Desc", panel, {0.0f, 0.0f}, {480.0f, 200.0f}, 26.0f, std::move(text));
    return &root;
}

// Builds the account-mismatch popup. It is registered under its own path and not as a POPUP, so it
// has no root name to ask for and makes its root and dimmed backdrop itself.
engine::GameObject* BuildUnMatch(engine::GameObject* parent)
{
    engine::GameObject& root = engine::create_object("UnMatchKakaoId", parent);
    root.rect().stretch();
    root.add_component<engine::Image>().set_color(engine::Color::black().with_alpha(0.5f));
    PopupUnMatchKakaoId& screen = root.add_component<PopupUnMatchKakaoId>();
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 420.0f});
    screen._tDesc = &ScreenParts::Label("Desc", panel, {0.0f, 60.0f}, {500.0f, 200.0f}, 24.0f);
    screen._btnGoAhead = &ScreenParts::CaptionButton("BtnGoAhead", panel, {-120.0f, -140.0f}, {200.0f, 60.0f},
                                                     ScreenParts::Localized("lblConfirm"));
    screen._btnCancel = &ScreenParts::CaptionButton("BtnCancel", panel, {120.0f, -140.0f}, {200.0f, 60.0f},
                                                    ScreenParts::Localized("lblClose"));
    // Created last and stretched over the whole root, so once active it covers the panel and both
    // of its buttons. It stays inactive until the screen turns it on through _goExit.
    engine::GameObject& exitNotice = engine::create_object("GoExit", &root);
    exitNotice.rect().stretch();
    exitNotice.add_component<engine::Image>().set_color(engine::Color::black().with_alpha(0.85f));
    ScreenParts::Label("Desc", exitNotice, {0.0f, 0.0f}, {560.0f, 120.0f}, 28.0f, ScreenParts::Localized("uiGameClosing"));
    exitNotice.set_active(false);
    screen._goExit = &exitNotice;
    return &root;
}

// Turns the popup into its resource path, so that the builders are filed under the path Popups
// gives.
void Add(engine::ResourceRegistry& registry, POPUP popup, engine::TemplateBuilder builder)
{
    registry.add(std::string(Popups::ResourcePath(popup)), std::move(builder));
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    Add(registry, POPUP::INVITE_FRIENDS_KAKAO, BuildInvite);
    Add(registry, POPUP::FRIENDS_KAKAO, BuildFriends);
    Add(registry, POPUP::KAKAO_WAITING, BuildWaiting);
    // A builder receives only the parent, so the lambda supplies the popup and the text. The text
    // is looked up when the notice is built, not at registration, and so follows the language in
    // force by then.
    Add(registry, POPUP::LOGOUT_KAKAO, [](engine::GameObject* p) {
        return BuildQuitNotice(POPUP::LOGOUT_KAKAO, p, ScreenParts::Localized("uiKakaoLoggedOut"));
    });
    Add(registry, POPUP::LEAVE_KAKAO, [](engine::GameObject* p) {
        return BuildQuitNotice(POPUP::LEAVE_KAKAO, p, ScreenParts::Localized("uiKakaoLeft"));
    });
    // The rows and the mismatch popup have no POPUP value; they go by path constants instead, the
    // row paths being kept with the popup classes.
    registry.add(PopupInviteKakaoFriends::CELL_RESOURCE, BuildInviteCell);
    registry.add(PopupKakaoFriends::CELL_RESOURCE, BuildFriendCell);
    registry.add(UNMATCH_RESOURCE, BuildUnMatch);
}

} // namespace KakaoScreens
