#include "game/GameScenes.h"

#include "engine/ResourceRegistry.h"
#include "engine/SceneManager.h"
#include "shell/PopupPlaceholder.h"
#include "shell/ShellResources.h"
#include "shell/fx/FxPopups.h"
#include "shell/intro/IntroScreens.h"
#include "shell/options/OptionScreens.h"
#include "shell/transfer/TransferScreens.h"
#include "shell/startup/StartupScreens.h"

namespace GameScenes {

void Register(engine::App& app)
{
    app.scenes().add(START_INDEX, START_NAME, BuildStartScene);
    app.scenes().add(MAIN_INDEX, MAIN_NAME, BuildMainScene);

    engine::ResourceRegistry& resources = app.resources();
    ShellResources::Register(resources);
    FxPopups::Register(resources);
    IntroScreens::Register(resources);
    StartupScreens::Register(resources);
    OptionScreens::Register(resources);
    TransferScreens::Register(resources);
    PopupPlaceholder::RegisterMissing(resources);
}

} // namespace GameScenes
