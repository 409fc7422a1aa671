#pragma once
// ZUArrowMulti: a volley weapon that fires two arrows at once (the second on
// a higher arc, base height 120). It does not fly itself: it stays out while
// its arrows fly, takes them back as they return, and hands itself back to
// its shooter when the last launched arrow is home. A volley with fewer free
// arrows fires those it has.
//
// Its two sub-arrows are made once, as children, from "skill/skill_39" and
// return to the volley, never to the shooter.
#include <vector>

#include "battle/ZUPoolScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUWeapon.h"

class ZUArrowMulti : public ZUWeapon, public IWeapon {
public:
    static constexpr int SUB_ARROW_COUNT = 2;
    static constexpr int SUB_ARROW_TEMPLATE_INDEX = 39;
    static constexpr int SUB_ARROW_INDEX = 38;
    static constexpr float SECOND_BASE_HEIGHT = 120.0f;
    static constexpr float intervalShot = 0.1f;

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void TrashRangeWeapon(ZUWeapon* range) override;
    // Back to the shooter, once every launched arrow is home.
    void DelayFinished();

    int GetFreeArrowCount() const { return m_rangePool.GetCount(); }
    int GetArrowsOut() const { return static_cast<int>(m_out.size()); }
    std::vector<ZUWeapon*> GetAllShots() const;

    const engine::MethodTable* method_table() const override;

protected:
    // The target both arrows fly at.
    virtual ZUBaseActor* ChooseTarget(ZUBaseActor* target, ZUBaseActor* attacker);

private:
    bool IsOut(const ZUWeapon* shot) const;

    ZUPoolScript<ZUWeapon> m_rangePool;
    std::vector<engine::Ref<ZUWeapon>> m_allShots;
    std::vector<engine::Ref<ZUWeapon>> m_out;
    float _elapsedShotTime = 0.0f;
};
