#pragma once
// ZUZoneSkill: a weapon that marks a circle on the ground for its duration.
// 0.3 s after firing it starts the area effects of its class's rule (the
// base: damage around the target); shot visuals pop up inside the circle
// every 0.1 s until the time is over; 1.1 s later the shots are cleared and
// the zone goes back to its owner. Following zones centre on the attacker
// and move with it.
#include <string>
#include <vector>

#include "battle/ZUPoolScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IMageTrash.h"
#include "weapons/ZUMageShot.h"
#include "weapons/ZUWeapon.h"
#include "weapons/ZUZoneRule.h"

class ZUZoneSkill : public ZUWeapon, public IMageTrash {
public:
    static constexpr int SHOT_COUNT = 20;
    static constexpr float intervalShot = 0.1f;
    static constexpr float _delayAttack = 0.3f;
    static constexpr float RETURN_DELAY = 1.1f;
    static constexpr float EFFECT_DURATION = 1.0f;
    static const ZUZoneRule RULE;

    void SetTemplates(std::string zone, std::string shot, float radiusZone);

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void ApplyAttack() override;
    void TrashRange(ZUMageShot* shot) override;
    void Delay_bolt();

    Vector2 GetPosTarget() const { return m_posTarget; }
    float GetRadiusZone() const { return _radiusZone; }
    bool IsAttacked() const { return _isAttacked; }
    ZUMageShot* GetZoneMark() const { return m_zone.get(); }
    std::vector<ZUMageShot*> GetAllShots() const;
    int FreeShots() const { return m_rangePool.GetCount(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;
    void ToExplosion() override;
    virtual void UpdateZone();
    virtual const ZUZoneRule& Rule() const { return RULE; }

    // The followed attacker's position, or the fixed centre.
    Vector2 CurrentCentre() const;
    void PlaceMark(Vector2 p);

    std::string _zone;
    std::string _shot;
    float _radiusZone = 0.0f;
    ZUPoolScript<ZUMageShot> m_rangePool;
    std::vector<engine::Ref<ZUMageShot>> m_allShots;
    engine::Ref<ZUMageShot> m_zone;
    Vector2 m_posTarget;
    float _elapsedTime = 0.0f;
    float _elapsedShotTime = 0.0f;
    bool _isAttacked = false;
};
