#pragma once
// ZUArrowStun: an arrow that picks its own victim and stuns the minion it
// hits for m_timeStun seconds (0 on the template means 1 s). A leader given
// as target stays the target; otherwise a random enemy within the shooter's
// reach is taken, and with none the arrow goes back unfired.
#include "weapons/ZUArrow.h"

class ZUArrowStun : public ZUArrow {
public:
    static constexpr float DEFAULT_TIME_STUN = 1.0f;

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;

    void SetTimeStun(float seconds) { m_timeStun = seconds; }
    float GetTimeStun() const { return m_timeStun; }

    // A leader stays; else a random detectable enemy of the attacker within
    // its reach; null when there is none.
    static ZUBaseActor* ChooseTarget(IWeaponHost* gc, ZUBaseActor* target, ZUBaseActor* attacker);

protected:
    void ToExplosion() override;

    float m_timeStun = 0.0f;
};
