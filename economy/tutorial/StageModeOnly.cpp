/*
 * Compares each object's active state with the battle mode at every update and switches those that
 * differ; with no game controller the mode counts as stage.
 */
#include "economy/tutorial/StageModeOnly.h"

#include "battle/ZUGameController.h"

void StageModeOnly::update()
{
    const ZUGameController* gc = ZUGameController::Instance();
    const bool stage = !gc || gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::STAGE;
    for (const auto& ref : _objects)
        if (engine::GameObject* obj = ref.get(); obj && obj->active_self() != stage)
            obj->set_active(stage);
}
