/*
 * Keeps every popup number showable by giving those without a screen a simple notice with a close
 * button. RegisterMissing stores one builder per free path, and the registry later calls Build
 * through it; showing the result runs GoActive, which only logs.
 */
#include "shell/PopupPlaceholder.h"

#include <string>

#include <spdlog/spdlog.h>

#include "shell/PanelBase.h"
#include "shell/screens/ScreenParts.h"

void PopupPlaceholder::GoActive()
{
    spdlog::info("popup \"{}\" has no screen yet", game_object().name());
}

engine::GameObject* PopupPlaceholder::Build(POPUP popup, engine::GameObject* parent)
{
    const std::string name(Popups::RootName(popup));
    engine::GameObject& root = ScreenParts::PopupRoot(name, parent);
    root.add_component<PopupPlaceholder>();
    engine::GameObject& panel = ScreenParts::Panel(root, {520.0f, 300.0f});
    // The player's language, not the resource name: the popup is named in
    // the log when it is shown.
    ScreenParts::Label("Title", panel, {0.0f, 60.0f}, {480.0f, 80.0f}, 30.0f, ScreenParts::Localized("lblNotReady"));
    engine::Button& close =
        ScreenParts::CaptionButton("BtnClose", panel, {0.0f, -90.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblClose"));
    root.add_component<PanelBase>()._btnExit = &close;
    return &root;
}

void PopupPlaceholder::RegisterMissing(engine::ResourceRegistry& registry)
{
    for (int n = 0; n < Popups::COUNT; ++n) {
        const auto popup = static_cast<POPUP>(n);
        const std::string path(Popups::ResourcePath(popup));
        // An add under a taken path would replace its builder, so real screens are left alone; the
        // lambda copies popup because it runs long after the loop.
        if (!registry.has(path))
            registry.add(path, [popup](engine::GameObject* parent) { return Build(popup, parent); });
    }
}
