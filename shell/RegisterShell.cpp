/*
 * Fills an App's resource registry with the shell's screens, group by group, then hands the App a
 * callback that supplies the text for links that are not opened.
 */
#include "shell/RegisterShell.h"

#include "data/ZUDataManager.h"
#include "engine/Application.h"
#include "shell/GameRegistry.h"
#include "shell/ShellResources.h"
#include "shell/fx/FxPopups.h"
#include "shell/intro/IntroScreens.h"
#include "shell/options/OptionScreens.h"
#include "shell/startup/StartupScreens.h"
#include "shell/transfer/TransferScreens.h"

void RegisterShell(GameRegistry& registry)
{
    engine::ResourceRegistry& resources = registry.Resources();
    // Gives popup paths still without a builder a placeholder, which a builder registered later
    // under the same path replaces.
    ShellResources::Register(resources);
    FxPopups::Register(resources);
    IntroScreens::Register(resources);
    StartupScreens::Register(resources);
    OptionScreens::Register(resources);
    TransferScreens::Register(resources);
    // Read when it is shown, so it follows a change of language.
    registry.App().application().set_unopened_link_notice(
        [] { return ZUDataManager::Instance().GetLocalizedString("uiLinkNotOpened"); });
}
