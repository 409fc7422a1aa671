/*
 * Default direct hit: damage goes straight to the target; null is ignored.
 */
#include "battle/IMinionHost.h"

#include "battle/ZUBaseActor.h"

void IMinionHost::Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic)
{
    if (target)
        target->ApplyDamage(attacker, atkF, atkJ, isMagic);
}
