/*
 * Builds the save and load popups in code and registers them under their POPUP paths. Each builder
 * adds the popup component to the root, lays out a panel and stores the labels and buttons in the
 * component's references. The click handlers for sending are not set here but in the components'
 * GoActive, while the close button goes to PanelBase.
 */
#include "shell/transfer/TransferScreens.h"

#include <string>

#include "engine/Objects.h"
#include "shell/PanelBase.h"
#include "shell/POPUP.h"
#include "shell/screens/CodeKeypad.h"
#include "shell/screens/ScreenParts.h"
#include "shell/transfer/PopupOptionLoad.h"
#include "shell/transfer/PopupOptionSave.h"
#include "shell/transfer/ZULoadButton.h"

namespace TransferScreens {

namespace {

engine::GameObject* BuildSave(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::SAVE)), parent);
    PopupOptionSave& screen = root.add_component<PopupOptionSave>();
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 420.0f});
    ScreenParts::Label("Title", panel, {0.0f, 150.0f}, {500.0f, 60.0f}, 30.0f, ScreenParts::Localized("lblSave"));
    // Starts without text; the popup fills it with this run's code on show or with the one from
    // the upload reply.
    screen.tCode = &ScreenParts::Label("Code", panel, {0.0f, 40.0f}, {500.0f, 80.0f}, 40.0f);
    screen.btnConfirm = &ScreenParts::CaptionButton("BtnConfirm", panel, {-120.0f, -130.0f}, {200.0f, 70.0f},
                                                    ScreenParts::Localized("lblConfirm"));
    engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {120.0f, -130.0f}, {200.0f, 70.0f},
                                                       ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

engine::GameObject* BuildLoad(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot(std::string(Popups::RootName(POPUP::LOAD)), parent);
    PopupOptionLoad& screen = root.add_component<PopupOptionLoad>();
    engine::GameObject& panel = ScreenParts::Panel(root, {600.0f, 1000.0f});
    // Title, description and code are created empty because GoActive writes all three on each
    // show, which also undoes the rebirth texts.
    screen.tTitle = &ScreenParts::Label("Title", panel, {0.0f, 450.0f}, {540.0f, 60.0f}, 30.0f);
    screen.tDesc = &ScreenParts::Label("Desc", panel, {0.0f, 380.0f}, {540.0f, 80.0f}, 20.0f);
    screen.currCode = &ScreenParts::Label("Code", panel, {0.0f, 300.0f}, {540.0f, 70.0f}, 40.0f);

    // The keypad supplies the key objects, and this callback gives each its ZULoadButton. The
    // three fields must be set before the key is clicked, as Click picks its action from them.
    CodeKeypad::Build(panel, 200.0f, [](engine::GameObject& keyObject, char ch, bool isBack, bool isReset) {
        ZULoadButton& key = keyObject.add_component<ZULoadButton>();
        key.ch = ch;
        key.isBackKey = isBack;
        key.isResetKey = isReset;
    });

    screen.btnConfirm = &ScreenParts::CaptionButton("BtnLoad", panel, {-140.0f, -430.0f}, {220.0f, 70.0f},
                                                    ScreenParts::Localized("lblLoad"));
    // Lies exactly over the ordinary load button. GoActive and EnterRebirthMode keep just one of
    // the two active, so they must be switched together.
    screen.btnConfirmRebirth = &ScreenParts::CaptionButton("BtnLoadRebirth", panel, {-140.0f, -430.0f},
                                                           {220.0f, 70.0f}, ScreenParts::Localized("lblLoad"));
    engine::Button& close = ScreenParts::CaptionButton("BtnClose", panel, {140.0f, -430.0f}, {220.0f, 70.0f},
                                                       ScreenParts::Localized("lblClose"));
    // The same button has two holders: PanelBase uses it for closing, and PopupOptionLoad disables
    // it after a takeover.
    screen.btnClose = &close;
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    registry.add(std::string(Popups::ResourcePath(POPUP::SAVE)), BuildSave);
    registry.add(std::string(Popups::ResourcePath(POPUP::LOAD)), BuildLoad);
}

} // namespace TransferScreens
