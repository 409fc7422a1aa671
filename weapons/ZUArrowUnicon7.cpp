/*
 * Aims the volley by the stun arrow's rule, but keeps the given target when that rule finds
 * nobody.
 */
#include "weapons/ZUArrowUnicon7.h"

#include "weapons/ZUArrowStun.h"

ZUBaseActor* ZUArrowUnicon7::ChooseTarget(ZUBaseActor* target, ZUBaseActor* attacker)
{
    ZUBaseActor* chosen = ZUArrowStun::ChooseTarget(m_gc.get(), target, attacker);
    return chosen ? chosen : target;
}
