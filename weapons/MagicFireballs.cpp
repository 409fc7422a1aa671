#include "weapons/MagicFireballs.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "weapons/ZUFireball.h"
#include "weapons/ZUWeaponMaker.h"

void MagicFireballs::InitInfo()
{
    IWeaponHost* host = GetHost();
    for (int i = 0; i < COUNT_BALLS; ++i) {
        ZUWeapon* ball = ZUWeaponMaker::MakeWeapon(INDEX_SKILL, this, host);
        if (!ball)
            break;
        ball->game_object().set_parent(&game_object());
        m_rangePool.AddItemsToPool(&ball->game_object(), ball);
    }
}

void MagicFireballs::Run(ZUBaseActor* attacker, int param0, int param1, int param2)
{
    _attacker = attacker;
    _isMagicing = true;
    _elapse = 0.0f;
    // Always ten: p2 is the burn here, not a count.
    _numArrow = COUNT_BALLS;
    GetAttackValue(GetHost(), attacker, param0, param1, ATK_BASE_FOR_DUNGEON, ATK_BASE_FOR_PVP, _atkF, _atkJ);
    _duration = static_cast<float>(param2) * 0.1f;
}

void MagicFireballs::update()
{
    if (!_isMagicing)
        return;
    _elapse += engine::delta_time();
    if (_elapse < INTERVAL)
        return;
    _elapse = 0.0f;
    if (_numArrow <= 0) {
        _isMagicing = false;
        return;
    }
    Fire();
    --_numArrow;
}

void MagicFireballs::Fire()
{
    IWeaponHost* host = GetHost();
    ZUBaseActor* caster = _attacker.Get();
    if (!host || !caster)
        return;
    ZUBaseActor* target = host->DetectRandomEnemy(caster, false);
    if (!target)
        return;
    ZUWeapon* ball = m_rangePool.ReuseItem();
    if (!ball)
        return;
    ball->game_object().set_active(true);
    if (auto* fireball = dynamic_cast<ZUFireball*>(ball)) {
        fireball->SetBaseHeight(BALL_BASE_HEIGHT);
        fireball->SetBurnDuration(_duration);
    }
    ball->SetAtk(_atkF, _atkJ, 0.0f);
    ball->ResetInfo(target, caster, Vector2{target->GetPos().x, START_Y});
}

void MagicFireballs::TrashRangeWeapon(ZUWeapon* range)
{
    if (range)
        m_rangePool.TrashItem(&range->game_object(), range);
}
