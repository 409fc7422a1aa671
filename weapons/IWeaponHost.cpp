#include "weapons/IWeaponHost.h"

#include "battle/ZUAllyController.h"
#include "battle/ZUBaseActor.h"

bool IWeaponHost::IsEnemy(const ZUBase* caller, const ZUBase* other) const
{
    return ZUAllyController::IsEnemy(caller, other);
}

void IWeaponHost::Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic)
{
    if (target)
        target->ApplyDamage(attacker, atkF, atkJ, isMagic);
}
