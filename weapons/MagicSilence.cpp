/*
 * Passes the caster's ally index and the time to the magic controller; without a controller or
 * attacker nothing happens.
 */
#include "weapons/MagicSilence.h"

#include "weapons/ZUMagicController.h"

void MagicSilence::Run(ZUBaseActor* attacker, int param0, int /*param1*/, int /*param2*/)
{
    ZUMagicController* magicC = GetMagicController();
    if (!magicC || !attacker)
        return;
    magicC->SetSilenceMagic(attacker->GetAllyIndex(), static_cast<float>(param0) * 0.1f);
}
