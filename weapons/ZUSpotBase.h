#pragma once
// ZUSpotBase: the life cycle shared by the spots. A spot does not fly: it
// acts at once where it is fired (ApplyAttack, after the rule of its class)
// and one second later goes back to its owner's pool, whatever it did.
#include "engine/MethodTable.h"
#include "weapons/ZUSpotRule.h"
#include "weapons/ZUWeapon.h"

class ZUSpotBase : public ZUWeapon {
public:
    static constexpr float RETURN_DELAY = 1.0f;

    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;

    void DestroyDropedArrow();
    void DestroyDropedArrow2();

    // The poison per second for an attack given over `duration` seconds:
    // attack x (int)(1000 / duration) one unit down; 0 for no duration.
    static ZUDouble PoisonValue(int atkF, int atkJ, float duration);

    const engine::MethodTable* method_table() const override;

protected:
    virtual const ZUSpotRule& Rule() const = 0;
    // Whether ResetInfo acts this time (a summoning spot waits out a rebuild).
    virtual bool WillApplyAttack() const { return true; }

private:
    void GiveEffect(const ZUSpotRule::Effect& effect, ZUBaseActor* attacker, ZUBaseActor* target,
                    bool hasAttackCircle, Vector2 attackPos, float attackRadius);
};
