/*
 * Casts the freeze as one global effect; param0 25 gives 2.5 seconds.
 */
#include "weapons/MagicFreeze.h"

void MagicFreeze::Run(ZUBaseActor* attacker, int param0, int /*param1*/, int /*param2*/)
{
    RunGlobalEffect(attacker, ZUEffectData(Defs::TYPE_EFFECT::FREEZE, 0, 0, static_cast<float>(param0) * 0.1f));
}
