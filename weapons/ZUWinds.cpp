/*
 * Fires several pooled winds from one start point, spacing them with host timers. ResetInfo sends
 * the first wind and schedules the rest; each NextTarget tick picks an enemy not yet in
 * m_nextTargets and sends another. The volley and its winds return separately: the volley through
 * Trash, each wind through TrashRangeWeapon, since the volley is registered as their owner in
 * InitInfo.
 */
#include "weapons/ZUWinds.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

const engine::MethodTable* ZUWinds::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"NextTarget", &ZUWinds::NextTarget},
                                                     {"DelayFinished", &ZUWinds::DelayFinished}});
    return &table;
}

void ZUWinds::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    m_rangePool.Clear();
    m_allWinds.clear();
    m_nextTargets.clear();
    IWeaponHost* gc = m_gc.get();
    engine::GameObject* root = gc ? gc->GetAllObjectsRoot() : nullptr;
    for (int i = 0; i < m_numWinds; ++i) {
        // Winds hang under the battle root, not under the volley, so the volley can go home while
        // they are still flying.
        engine::GameObject* go = engine::app().resources().instantiate(m_windGO, root);
        ZUWeapon* wind = go ? go->get<ZUWeapon>() : nullptr;
        // A wind that cannot be made is left out, so the pool may hold fewer than m_numWinds.
        if (!wind)
            continue;
        wind->SetHost(gc);
        wind->InitInfo(index, this);
        m_rangePool.AddItemsToPool(go, wind);
        m_allWinds.emplace_back(wind);
    }
}

std::vector<ZUWeapon*> ZUWinds::GetAllWinds() const
{
    std::vector<ZUWeapon*> out;
    for (const auto& ref : m_allWinds)
        if (ZUWeapon* wind = ref.get())
            out.push_back(wind);
    return out;
}

void ZUWinds::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    SetBulletPos(posStart);
    m_target = target;
    m_attacker = attacker;
    m_posStart = posStart;
    m_nextTargets.clear();
    ZUWeapon* wind = m_rangePool.ReuseItem();
    // All winds may still be out from an earlier volley; then this one fires nothing and goes
    // back.
    if (!wind) {
        Trash();
        return;
    }
    FireWind(wind, target);
    m_nextTargets.emplace_back(target);
    IWeaponHost* gc = m_gc.get();
    if (!gc) {
        DelayFinished();
        return;
    }
    // With 3 winds, NextTarget comes at 0.2, 0.4 and 0.6 s and DelayFinished at (3 + 2) x 0.2 =
    // 1.0 s, after the last aim.
    for (int i = 1; i <= m_numWinds; ++i)
        gc->Start_Timer(&game_object(), "NextTarget", static_cast<float>(i) * AIM_INTERVAL);
    gc->Start_Timer(&game_object(), "DelayFinished", static_cast<float>(m_numWinds + 2) * AIM_INTERVAL);
}

// Passes the volley's attack and duration on before ResetInfo launches the wind, which later uses
// its duration as the drag time.
void ZUWinds::FireWind(ZUWeapon* wind, ZUBaseActor* target)
{
    wind->game_object().set_active(true);
    wind->SetAtk(m_value.m_atkF, m_value.m_atkJ, m_duration);
    wind->ResetInfo(target, m_attacker.Get(), m_posStart);
}

void ZUWinds::NextTarget()
{
    IWeaponHost* gc = m_gc.get();
    if (!gc)
        return;
    // Only targets that still exist are passed as excluded; references to vanished ones are
    // dropped.
    std::vector<ZUBaseActor*> aimed;
    for (const ZUActorRef& ref : m_nextTargets)
        if (ZUBaseActor* a = ref.Get())
            aimed.push_back(a);
    ZUBaseActor* next = nullptr;
    // Finding no enemy just skips this tick; the remaining timers may still find one.
    if (!gc->DetectClosestEnemy(m_attacker.Get(), next, &aimed) || !next)
        return;
    m_nextTargets.emplace_back(next);
    ZUWeapon* wind = m_rangePool.ReuseItem();
    if (!wind) {
        // The pending return is cancelled first, or the volley would be trashed a second time when
        // that timer ran out.
        gc->Stop_Timer(&game_object(), "DelayFinished");
        Trash();
        return;
    }
    FireWind(wind, next);
}

void ZUWinds::DelayFinished() { Trash(); }

void ZUWinds::TrashRangeWeapon(ZUWeapon* range)
{
    // A wind already home is not pooled twice.
    if (!range || !range->game_object().active_self())
        return;
    m_rangePool.TrashItem(&range->game_object(), range);
}
