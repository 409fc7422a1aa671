/*
 * Ties each scene's index and name to the builder that makes it.
 */
#include "game/GameScenes.h"

#include "engine/SceneManager.h"

namespace GameScenes {

void Register(engine::App& app)
{
    app.scenes().add(START_INDEX, START_NAME, BuildStartScene);
    app.scenes().add(MAIN_INDEX, MAIN_NAME, BuildMainScene);
}

} // namespace GameScenes
