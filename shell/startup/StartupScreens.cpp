/*
 * Builds the start-up notices and exit popups as object trees and registers a builder for each
 * under its resource path. A builder makes the root, adds the component that runs the screen, then
 * a panel with texts and buttons, and hands the parts the component drives to its public
 * references. Notices start from NoticeRoot, popups from ScreenParts::PopupRoot. The Yes buttons
 * and the overlay's No button are bound here; the other buttons are only handed to a component.
 * Register itself builds nothing.
 */
#include "shell/startup/StartupScreens.h"

#include <algorithm>
#include <string>

#include "engine/Objects.h"
#include "engine/ui/Image.h"
#include "shell/PanelBase.h"
#include "shell/POPUP.h"
#include "shell/screens/ScreenParts.h"
#include "shell/startup/GotoUpdate.h"
#include "shell/startup/GotoUpdateMinor.h"
#include "shell/startup/LogPopupStartError.h"
#include "shell/startup/NotMatchDID.h"
#include "shell/startup/PopupExit.h"
#include "shell/startup/PopupExitBackBtn.h"
#include "shell/startup/PopupExitForGameLoad.h"
#include "shell/startup/PopupMinorUpdate.h"

namespace StartupScreens {

namespace {

using ScreenParts::CaptionButton;
using ScreenParts::Label;
using ScreenParts::Localized;

// A full-screen notice root: a dimmed backdrop that takes every touch.
engine::GameObject& NoticeRoot(std::string name, engine::GameObject* parent)
{
    engine::GameObject& root = engine::create_object(std::move(name), parent);
    root.rect().stretch();
    // Black at 0.7 alpha lets 30 percent of the screen behind show through.
    root.add_component<engine::Image>().set_color(engine::Color::black().with_alpha(0.7f));
    return root;
}

// Shrinks a long text to fit, never grows a short one past the size every
// other popup text has.
engine::Text& ShrinkToFit(engine::Text& label)
{
    label.set_best_fit(true);
    // The label's own size is the upper bound, so it must be set before this call. A 24 point
    // message may shrink to 12, a 28 point title to 14; max keeps the lower bound at 1 when
    // halving gives 0.
    label.set_best_fit_range(std::max(1, label.font_size() / 2), label.font_size());
    return label;
}

// Adds the body text of a panel. Callers pass an empty text when the component is to fill it in
// later, and move y to make room for other parts.
engine::Text& Message(engine::GameObject& panel, std::string text, float y = 50.0f)
{
    return ShrinkToFit(Label("Desc", panel, {0.0f, y}, {480.0f, 160.0f}, 24.0f, std::move(text)));
}

// The scene-loader overlay uses the same PopupExit component as the EXIT popup, but on a plain
// notice root without PanelBase, so it does not depend on the popup manager to be closed.
engine::GameObject* BuildExitForSceneLoader(engine::GameObject* parent)
{
    engine::GameObject& root = NoticeRoot("ExitForSceneLoader", parent);
    auto& exit = root.add_component<PopupExit>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    Message(panel, Localized("lblExitQuestion"));
    // The click handler holds a Ref rather than the reference itself and tests it on each click,
    // so a press does nothing once the component can no longer be reached.
    engine::Ref<PopupExit> quit = &exit;
    CaptionButton("BtnYes", panel, {-120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblYes"))
        .on_click.bind([quit] { if (PopupExit* e = quit.get()) e->Exit(); });
    // No only hides the root. The overlay is not destroyed and can be shown again by making it
    // active.
    CaptionButton("BtnNo", panel, {120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblNo"))
        .on_click.bind_set_active(&root, false);
    return &root;
}

// Serves both network notices, which differ only in object name and title. The message goes into
// the title; the body starts empty and is handed to LogPopupStartError together with the button.
engine::GameObject* BuildStartError(const char* name, std::string message, engine::GameObject* parent)
{
    engine::GameObject& root = NoticeRoot(name, parent);
    auto& notice = root.add_component<LogPopupStartError>();
    engine::GameObject& panel = ScreenParts::Panel(root, {540.0f, 420.0f});
    // Room for two lines in every language, shrunk to fit rather than cut off.
    ShrinkToFit(Label("Title", panel, {0.0f, 150.0f}, {500.0f, 100.0f}, 28.0f, std::move(message)));
    notice._desc = &Message(panel, {}, 20.0f);
    notice._btn = &CaptionButton("Btn", panel, {0.0f, -140.0f}, {260.0f, 70.0f}, Localized("lblCommunity"));
    return &root;
}

// The update button is the only button here: unlike the optional update notice, this one offers no
// way to close it.
engine::GameObject* BuildUpdateMust(engine::GameObject* parent)
{
    engine::GameObject& root = NoticeRoot("VersionUpdateMust", parent);
    auto& gate = root.add_component<GotoUpdate>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    Message(panel, Localized("lblUpdateMust"));
    gate._btnGotoUpdate = &CaptionButton("BtnGotoUpdate", panel, {0.0f, -80.0f}, {240.0f, 70.0f}, Localized("lblUpdate"));
    return &root;
}

// The optional update: the same layout as the forced one with a second button for closing. Both
// buttons go to GotoUpdateMinor, which has to bind them, as no click handler is set here.
engine::GameObject* BuildUpdateNeed(engine::GameObject* parent)
{
    engine::GameObject& root = NoticeRoot("VersionUpdateNeed", parent);
    auto& notice = root.add_component<GotoUpdateMinor>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    Message(panel, Localized("lblUpdateNeed"));
    // The button centres lie 240 apart and each is 200 wide, which leaves a gap of 40 between
    // them.
    notice._btnGotoUpdate =
        &CaptionButton("BtnGotoUpdate", panel, {-120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblUpdate"));
    notice._btnLator = &CaptionButton("BtnLater", panel, {120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblClose"));
    return &root;
}

// Two separate message labels start empty, one for the description and one for the ID, so the
// component can set each without touching the other.
engine::GameObject* BuildNotMatchDid(engine::GameObject* parent)
{
    engine::GameObject& root = NoticeRoot("NotMacthDID", parent);
    auto& notice = root.add_component<NotMatchDID>();
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 480.0f});
    notice._desc = &Message(panel, {}, 110.0f);
    notice._descID = &Message(panel, {}, -40.0f);
    notice._btn = &CaptionButton("Btn", panel, {0.0f, -180.0f}, {260.0f, 70.0f}, Localized("lblCommunity"));
    return &root;
}

// ---- Popups (roots carry PanelParam and the IPopup) ----

engine::GameObject* BuildPopupExit(engine::GameObject* parent)
{
    // The popup twin of the scene-loader overlay: Yes is bound the same way, while No is handed to
    // PanelBase instead of hiding the root directly.
    engine::GameObject& root = ScreenParts::PopupRoot("Exit", parent);
    auto& exit = root.add_component<PopupExit>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    Message(panel, Localized("lblExitQuestion"));
    engine::Ref<PopupExit> quit = &exit;
    CaptionButton("BtnYes", panel, {-120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblYes"))
        .on_click.bind([quit] { if (PopupExit* e = quit.get()) e->Exit(); });
    // Closing goes through the manager, which also hides the banner ad.
    root.add_component<PanelBase>()._btnExit =
        &CaptionButton("BtnNo", panel, {120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblNo"));
    return &root;
}

// PopupMinorUpdate gets only the update button and binds it in GoActive; the close button belongs
// to PanelBase. Binding both in one place would bypass the manager on closing.
engine::GameObject* BuildPopupMinorUpdate(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot("MinorVersionUpdate", parent);
    auto& popup = root.add_component<PopupMinorUpdate>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    Message(panel, Localized("lblUpdateNeed"));
    popup._btnGotoUpdate =
        &CaptionButton("BtnGotoUpdate", panel, {-120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblUpdate"));
    root.add_component<PanelBase>()._btnExit =
        &CaptionButton("BtnClose", panel, {120.0f, -80.0f}, {200.0f, 70.0f}, Localized("lblClose"));
    return &root;
}

// No button and no PanelBase are added, so this popup offers nothing to press for closing it. Its
// info text starts empty and is left to PopupExitBackBtn.
engine::GameObject* BuildPopupNotMatchingDevice(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot("NotMatchingDevice", parent);
    auto& popup = root.add_component<PopupExitBackBtn>();
    engine::GameObject& panel = ScreenParts::Panel(root, {540.0f, 340.0f});
    popup._tInfo = &Message(panel, {}, 40.0f);
    engine::Text& back = Label("Back", panel, {0.0f, -110.0f}, {480.0f, 60.0f}, 22.0f, Localized("lblRestartNotice"));
    // The restart notice has its text from the start but stays hidden until the object is made
    // active. The component gets a reference to it for that purpose.
    back.game_object().set_active(false);
    popup._tBack = &back;
    return &root;
}

// The component needs no references: the text is fixed and there is no button, since quitting is
// driven by the component's own clocks.
engine::GameObject* BuildPopupExitForGameLoad(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot("ExitForGameLoad", parent);
    root.add_component<PopupExitForGameLoad>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 260.0f});
    Message(panel, Localized("lblRestartNotice"), 0.0f);
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add("UI/Popup/ExitForSceneLoader", BuildExitForSceneLoader);
    // The lambda fits the two extra arguments to the one-argument builder form. It also looks up
    // the localized text when the notice is built, not at registration, so a language set in
    // between is respected.
    registry.add("UI/Common/NetErrorStart", [](engine::GameObject* p) {
        return BuildStartError("NetErrorStart", Localized("lblNetError"), p);
    });
    registry.add("UI/Common/NetUnknownErrorStart", [](engine::GameObject* p) {
        return BuildStartError("NetUnknownErrorStart", Localized("lblUnknownError"), p);
    });
    registry.add("UI/Common/VersionUpdateMust", BuildUpdateMust);
    registry.add("UI/Common/VersionUpdateNeed", BuildUpdateNeed);
    registry.add("UI/Common/NotMacthDID", BuildNotMatchDid);

    // Popup keys come from Popups::ResourcePath instead of literals, so they follow a change of
    // the paths there. The notices above have no POPUP value and use fixed paths.
    registry.add(std::string(Popups::ResourcePath(POPUP::EXIT)), BuildPopupExit);
    registry.add(std::string(Popups::ResourcePath(POPUP::MINOR_VERSION_UPDATE)), BuildPopupMinorUpdate);
    registry.add(std::string(Popups::ResourcePath(POPUP::NOT_MATCHING_DEVICE)), BuildPopupNotMatchingDevice);
    registry.add(std::string(Popups::ResourcePath(POPUP::LOAD_COMPLETE)), BuildPopupExitForGameLoad);
}

} // namespace StartupScreens
