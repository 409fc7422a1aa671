/*
 * Default rules for hosts: sides are judged by ZUAllyController, targets live on the actor itself,
 * and a null actor has none.
 */
#include "battle/IActorHost.h"

#include "battle/ZUAllyController.h"
#include "battle/ZUBaseActor.h"

bool IActorHost::IsEnemy(const ZUBase* caller, const ZUBase* other) const
{
    return ZUAllyController::IsEnemy(caller, other);
}

ZUBaseActor* IActorHost::GetMyTarget(ZUBaseActor* my) const
{
    return my ? my->GetTarget() : nullptr;
}

void IActorHost::SetMyTarget(ZUBaseActor* my, ZUBaseActor* hubo)
{
    if (my)
        my->SetTarget(hubo);
}
