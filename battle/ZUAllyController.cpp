/*
 * Judges sides by plain equality of ally index, once null and destroyed objects are ruled out.
 */
#include "battle/ZUAllyController.h"

#include "battle/ZUBase.h"

int ZUAllyController::GetAllyState(const ZUBase* me, const ZUBase* you)
{
    if (!me || !you || me->destroyed() || you->destroyed())
        return 0;
    return me->GetAllyIndex() == you->GetAllyIndex() ? 1 : -1;
}
