/*
 * Reads the id only at start, so it must be known by then.
 */
#include "shell/startup/LinkUserId.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "state/ZULocalUser.h"

void LinkUserId::start()
{
    if (engine::Text* text = game_object().get<engine::Text>())
        text->set_text(ZULocalUser::Instance().GetUserId());
}
