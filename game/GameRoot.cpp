/*
 * Passes one GameRegistry through every subsystem in turn, so that what they register gathers in
 * one place before the popups are completed.
 */
#include "game/GameRoot.h"

#include "battle/RegisterBattle.h"
#include "collection/RegisterCollection.h"
#include "economy/RegisterEconomy.h"
#include "game/GameScenes.h"
#include "modes/RegisterModes.h"
#include "server/RegisterServer.h"
#include "shell/GameRegistry.h"
#include "shell/PopupPlaceholder.h"
#include "shell/RegisterShell.h"
#include "weapons/RegisterWeapons.h"

namespace GameRoot {

void Register(engine::App& app)
{
    GameScenes::Register(app);

    GameRegistry registry(app);
    RegisterServer(registry);
    RegisterShell(registry);
    RegisterBattle(registry);
    RegisterWeapons(registry);
    RegisterCollection(registry);
    RegisterEconomy(registry);
    RegisterModes(registry);

    // Has to stay last: a popup counts as missing only after all subsystems have registered
    // theirs.
    PopupPlaceholder::RegisterMissing(registry.Resources());
}

} // namespace GameRoot
