/*
 * Shows a count that is sent by name. Regist takes the Text on its own object and registers that
 * object with the controller under the index; NotifyNum is offered through the method table.
 */
#include "modes/screens/DungeonEnemyNumReciever.h"

#include <string>

#include "engine/GameObject.h"
#include "modes/ZUDungeonController.h"

void DungeonEnemyNumReciever::Regist(int index)
{
    _txtNum = game_object().get<engine::Text>();
    if (ZUDungeonController* dungeons = ZUDungeonController::Find())
        dungeons->RegistRecievr_EnemyNum(index, game_object());
}

void DungeonEnemyNumReciever::NotifyNum(int num)
{
    if (engine::Text* text = _txtNum.get())
        text->set_text(std::to_string(num));
}

const engine::MethodTable* DungeonEnemyNumReciever::method_table() const
{
    // Built once, on the first call, with Component's table passed in as the base.
    static const engine::MethodTable t(Component::method_table(), {{"NotifyNum", &DungeonEnemyNumReciever::NotifyNum}});
    return &t;
}
