/*
 * Keeps both heal amounts for the getters and passes them on as one global effect.
 */
#include "weapons/MagicHealAngel.h"

void MagicHealAngel::Run(ZUBaseActor* attacker, int param0, int param1, int /*param2*/)
{
    _healF = param0;
    _healJ = param1;
    RunGlobalEffect(attacker, ZUEffectData(Defs::TYPE_EFFECT::HEAL, _healF, _healJ, HEAL_DURATION));
}
