/*
 * Writes the version into the Text on its own object; without one, nothing happens.
 */
#include "shell/startup/LinkAppVer.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void LinkAppVer::start()
{
    if (engine::Text* text = game_object().get<engine::Text>())
        text->set_text("V:" + engine::app().application().version());
}
