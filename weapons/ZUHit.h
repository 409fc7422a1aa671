#pragma once
// ZUHit: the hit or explosion effect a weapon shows on impact. It lives as a
// child of its weapon (made once, hidden between impacts). Hit() plays its
// sound and the trigger "hit"; with isBelong it then sits on its target's
// core, in front of everything, until UnActiveGO, which the template's "hit"
// animation calls at its end.
#include "battle/ZULifeRef.h"
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

class ZUHit : public engine::Component {
public:
    static constexpr const char* TRIGGER_HIT = "hit";

    void Hit(ZUBase* target, bool isBelong);
    void SetFXPos(Vector2 pos);
    void SetBulletPos(Vector2 pos);
    void UnActiveGO();

    bool IsHitting() const { return isHitting; }
    ZUBase* GetTarget() const { return m_target.Get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;

private:
    ZULifeRef<ZUBase> m_target;
    bool isHitting = false;
};
