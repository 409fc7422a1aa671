#include "weapons/MagicArrowRain.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "weapons/ZUArrow.h"
#include "weapons/ZUWeaponMaker.h"

void MagicArrowRain::InitInfo()
{
    _numArror = NUM_POOLED;
    IWeaponHost* host = GetHost();
    for (int i = 0; i < NUM_POOLED; ++i) {
        ZUWeapon* arrow = ZUWeaponMaker::MakeWeapon(INDEX_SKILL, this, host);
        if (!arrow)
            break;
        arrow->game_object().set_parent(&game_object());
        m_rangePool.AddItemsToPool(&arrow->game_object(), arrow);
    }
}

void MagicArrowRain::Run(ZUBaseActor* attacker, int param0, int param1, int param2)
{
    _attacker = attacker;
    _isMagicing = true;
    _elapse = 0.0f;
    GetAttackValue(GetHost(), attacker, param0, param1, ATK_BASE_FOR_DUNGEON, ATK_BASE_FOR_PVP, _atkF, _atkJ);
    _numArror = param2;
    game_object().set_active(true);
}

void MagicArrowRain::update()
{
    if (!_isMagicing)
        return;
    _elapse += engine::delta_time();
    if (_elapse < INTERVAL)
        return;
    _elapse = 0.0f;
    if (_numArror <= 0) {
        _isMagicing = false;
        return;
    }
    Fire();
    --_numArror;
}

void MagicArrowRain::Fire()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    if (!host || !caster)
        return;
    ZUBaseActor* target = host->DetectRandomEnemy(caster, false);
    if (!target)
        return;
    ZUWeapon* arrow = m_rangePool.ReuseItem();
    if (!arrow)
        return;
    arrow->game_object().set_active(true);
    if (auto* asArrow = dynamic_cast<ZUArrow*>(arrow))
        asArrow->SetBaseHeight(ARROW_BASE_HEIGHT);
    arrow->SetAtk(_atkF, _atkJ, 0.0f);
    const float x = engine::rng().range_float(-1000.0f, 1000.0f);
    const float y = engine::rng().range_float(-2000.0f, -1200.0f);
    arrow->ResetInfo(target, caster, Vector2{x, y});
}

void MagicArrowRain::TrashRangeWeapon(ZUWeapon* range)
{
    if (range)
        m_rangePool.TrashItem(&range->game_object(), range);
}
