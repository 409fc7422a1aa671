/*
 * Maps resource paths to the functions that build the shell's popups and notices. Register only
 * stores the builders; a tree is made when the registry is asked to instantiate a path, with the
 * parent given at that moment. Simple notices share StaticPopup, which varies by screen class and
 * an optional hook, while the common popups bring their own Build.
 */
#include "shell/ShellResources.h"

#include <functional>
#include <string>

#include "engine/Objects.h"
#include "shell/PanelBase.h"
#include "shell/POPUP.h"
#include "shell/PopupPlaceholder.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "shell/screens/PopupCommonWithString.h"
#include "shell/screens/PopupDefeat.h"
#include "shell/screens/PopupFreeCharge.h"
#include "shell/screens/PopupNetLoading.h"
#include "shell/screens/PopupNoAds.h"
#include "shell/screens/PopupWaiting.h"
#include "shell/screens/ScreenParts.h"

namespace {

// A static notice: a panel with its title and a close button.
template <class Screen>
engine::GameObject* StaticPopup(POPUP popup, engine::GameObject* parent, const std::function<void(Screen&, engine::GameObject&)>& extra = {})
{
    const std::string name(Popups::RootName(popup));
    engine::GameObject& root = ScreenParts::PopupRoot(name, parent);
    Screen& screen = root.add_component<Screen>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 320.0f});
    ScreenParts::Label("Title", panel, {0.0f, 70.0f}, {480.0f, 80.0f}, 30.0f, name);
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -100.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblClose"));
    // PanelBase gets the close button through this field; the screen class itself is not told of
    // it.
    root.add_component<PanelBase>()._btnExit = &close;
    // Runs last, when the panel already exists, so the hook can add children to it and store them
    // in the screen's fields, as FREE_CHARGE does.
    if (extra)
        extra(screen, panel);
    return &root;
}

engine::GameObject* ServerRepairNotice(engine::GameObject* parent)
{
    // No PanelBase and no button are added here, so the notice offers the player no way to close
    // it.
    engine::GameObject& root = engine::create_object("ServerRepair", parent);
    root.rect().stretch();
    // Takes every touch: the game stays halted behind it.
    root.add_component<engine::Image>().set_color(engine::Color::black().with_alpha(0.85f));
    ScreenParts::Label("Desc", root, {0.0f, 0.0f}, {600.0f, 200.0f}, 30.0f, ScreenParts::Localized("lblServerRepair"));
    return &root;
}

void Add(engine::ResourceRegistry& registry, POPUP popup, engine::TemplateBuilder builder)
{
    registry.add(std::string(Popups::ResourcePath(popup)), std::move(builder));
}

} // namespace

void ShellResources::Register(engine::ResourceRegistry& registry)
{
    // One class serves both numbers; the second argument tells the two apart.
    Add(registry, POPUP::COMMON, [](engine::GameObject* p) { return PopupCommon::Build(p, "Common"); });
    Add(registry, POPUP::COMMON_STRICT, [](engine::GameObject* p) { return PopupCommon::Build(p, "Common Strict"); });
    Add(registry, POPUP::COMMON_DIAMOND, [](engine::GameObject* p) { return PopupCommonDia::Build(p); });
    Add(registry, POPUP::COMMON_WITH_STRING, [](engine::GameObject* p) { return PopupCommonWithString::Build(p); });
    Add(registry, POPUP::NO_AD, [](engine::GameObject* p) { return StaticPopup<PopupNoAds>(POPUP::NO_AD, p); });
    Add(registry, POPUP::WAITING, [](engine::GameObject* p) { return StaticPopup<PopupWaiting>(POPUP::WAITING, p); });
    Add(registry, POPUP::DEFEATED, [](engine::GameObject* p) { return StaticPopup<PopupDefeat>(POPUP::DEFEATED, p); });
    Add(registry, POPUP::FREE_CHARGE, [](engine::GameObject* p) {
        return StaticPopup<PopupFreeCharge>(POPUP::FREE_CHARGE, p, [](PopupFreeCharge& screen, engine::GameObject& panel) {
            // The buttons are 200 wide and sit 240 apart (-120 to 120), which leaves a gap of 40
            // between them.
            screen._btn1 = &ScreenParts::CaptionButton("Btn1", panel, {-120.0f, -20.0f}, {200.0f, 70.0f}, "1");
            screen._btn2 = &ScreenParts::CaptionButton("Btn2", panel, {120.0f, -20.0f}, {200.0f, 70.0f}, "2");
        });
    });
    registry.add(NET_LOADING, [](engine::GameObject* p) { return PopupNetLoading::Build(p); });
    registry.add(SERVER_REPAIR, ServerRepairNotice);
    // Last, because it fills only the paths that no call above has taken.
    PopupPlaceholder::RegisterMissing(registry);
}
