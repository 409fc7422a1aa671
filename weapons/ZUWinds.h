#pragma once
// ZUWinds: a volley of winds. The first flies at the target at once; every
// 0.2 s after, m_numWinds times, one more flies at the attacker's nearest
// enemy within reach that the volley has not aimed at yet, all from the
// volley's start point. The volley goes back to its owner (n + 2) x 0.2 s
// after firing, or at once when it finds an enemy but no free wind.
//
// Its winds (m_windGO, a ZUWind) are made once under the battle's root and
// come back to the volley one by one after their whole flight, whether or
// not the volley is in its owner's pool by then.
#include <string>
#include <vector>

#include "battle/ZUPoolScript.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "weapons/IWeapon.h"
#include "weapons/ZUWeapon.h"

class ZUWinds : public ZUWeapon, public IWeapon {
public:
    static constexpr int DEFAULT_NUM_WINDS = 3;
    static constexpr float AIM_INTERVAL = 0.2f;

    void SetNumWinds(int numWinds) { m_numWinds = numWinds; }
    void SetWindGO(std::string windGO) { m_windGO = std::move(windGO); }
    int GetNumWinds() const { return m_numWinds; }

    void InitInfo(int index, IWeapon* trasher) override;
    void ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart) override;
    void TrashRangeWeapon(ZUWeapon* range) override;

    void NextTarget();
    void DelayFinished();

    int GetFreeWindCount() const { return m_rangePool.GetCount(); }
    std::vector<ZUWeapon*> GetAllWinds() const;
    const std::vector<ZUActorRef>& GetNextTargets() const { return m_nextTargets; }

    const engine::MethodTable* method_table() const override;

private:
    void FireWind(ZUWeapon* wind, ZUBaseActor* target);

    int m_numWinds = DEFAULT_NUM_WINDS;
    std::string m_windGO;
    ZUPoolScript<ZUWeapon> m_rangePool;
    std::vector<engine::Ref<ZUWeapon>> m_allWinds;
    std::vector<ZUActorRef> m_nextTargets;
    Vector2 m_posStart;
};
