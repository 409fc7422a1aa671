#pragma once
// A spell: the battle effect of one magic, a component on the spell's own
// object ("magics/magic_{index}"). The magic controller makes one instance per
// side and magic index on the first cast, calls InitInfo once, then Run for
// every cast with the caster (the side's leader) and the three parameters of
// the magic's level.
class ZUBaseActor;

class IMagicCaller {
public:
    virtual ~IMagicCaller() = default;

    virtual void InitInfo() = 0;
    virtual void Run(ZUBaseActor* attacker, int param0, int param1, int param2) = 0;
};
