/*
 * Passes animation events from a child object up to the actor on its parent, as messages sent by
 * name. The parent is looked up once, on waking; without a parent or an actor the events are
 * dropped silently.
 */
#include "battle/ZUMinionSprite.h"

#include "battle/ZUBaseActor.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"

void ZUMinionSprite::awake()
{
    if (engine::GameObject* parent = game_object().parent())
        script = parent->get<ZUBaseActor>();
}

void ZUMinionSprite::Relay(const char* name)
{
    if (ZUBaseActor* minion = script.get())
        minion->game_object().send(name);
}

void ZUMinionSprite::Delegate_attack() { Relay("Run_Attack"); }
void ZUMinionSprite::Delegate_skill0() { Relay("Run_Skill"); }
void ZUMinionSprite::Delegate_skill1() { Relay("Run_Skill"); }

const engine::MethodTable* ZUMinionSprite::method_table() const
{
    // Built once on first use and chained to the base class's table, so names registered there
    // still resolve.
    static const engine::MethodTable table(ZUSprite::method_table(),
                                           {{"Delegate_range", &ZUMinionSprite::Delegate_range},
                                            {"Delegate_attack", &ZUMinionSprite::Delegate_attack},
                                            {"Delegate_skill0", &ZUMinionSprite::Delegate_skill0},
                                            {"Delegate_skill1", &ZUMinionSprite::Delegate_skill1}});
    return &table;
}
