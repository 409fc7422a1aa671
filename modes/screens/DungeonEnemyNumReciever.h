#pragma once
// The count of one enemy kind on the dungeon battle panel: registered with
// the dungeon controller for that kind, it shows each count it is sent
// ("NotifyNum"), so the number falls as the enemies enter the battle.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Text.h"

class DungeonEnemyNumReciever : public engine::Component {
public:
    engine::Ref<engine::Text> _txtNum;

    void Regist(int index);
    void NotifyNum(int num);

    const engine::MethodTable* method_table() const override;
};
