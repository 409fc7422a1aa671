/*
 * Carries an actor through spawn, damage, targeting and death. ResetInfo opens a life from
 * statistics filled beforehand; ApplyDamage lowers the hit points, updates the bar and log, and
 * lets ApplyTarget decide whether to turn on the attacker. RealDie closes the life and hands the
 * actor back through the host. Host, bar and log are each optional, so they are checked before
 * use.
 */
#include "battle/ZUBaseActor.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "battle/ActorLook.h"
#include "battle/DisplayBar.h"
#include "battle/ZUAllyController.h"
#include "battle/ZUBattleLog.h"
#include "battle/ZUStateMachine.h"
#include "data/SpecMinion.h"
#include "data/Formula.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

namespace {
const engine::Color kAllianceBar{0.2f, 0.85f, 0.2f, 1.0f};
const engine::Color kEnemyBar{0.9f, 0.15f, 0.15f, 1.0f};
} // namespace

void ZUBaseActor::SetHost(IActorHost* host)
{
    m_gc = host;
    // Only engine objects can be held across frames.
    if (host && !m_gc)
        spdlog::warn("{}: the actor host is not a component; the actor fights without one", path());
}

ZUBattleLog* ZUBaseActor::BattleLog() const
{
    IActorHost* host = m_gc.get();
    return host ? host->GetBattleLog() : nullptr;
}

bool ZUBaseActor::IsEnemy(const ZUBase* other) const
{
    if (IActorHost* host = m_gc.get())
        return host->IsEnemy(this, other);
    return ZUAllyController::IsEnemy(this, other);
}

DisplayBar* ZUBaseActor::GetDisplayBar() const { return m_displayBar.get(); }

void ZUBaseActor::InitActorInfo()
{
    m_isAlive = false;
    m_is_Active = false;
    m_hp.Clear();
    m_currentHp.Clear();
    m_atkPhysic.Clear();
    m_atkMagic.Clear();
    m_defPhysic.Clear();
    m_defMagic.Clear();
    // An actor set up again keeps the bar it has. If the template cannot be instantiated, the
    // actor goes on without one.
    if (!m_displayBar) {
        engine::GameObject* bar = engine::app().resources().instantiate(DisplayBar::TEMPLATE_PATH, &game_object());
        if (bar)
            m_displayBar = bar->get<DisplayBar>();
    }
}

// Does not refill m_currentHp: the caller sets it first, as SetLevelStats does, or a reused actor
// would start with what its last life left.
void ZUBaseActor::ResetInfo(uint32_t id)
{
    BeginLife();
    m_isDeathDone = false;
    m_id = id;
    m_isAlive = true;
    m_is_Active = true;
    // The bar's full value uses m_firstUnitIndex, as does the SetHP call in ApplyDamage, so both
    // are on one scale.
    int origin = m_hp.FindHigh2Unit_IntNum(m_firstUnitIndex);
    if (DisplayBar* bar = m_displayBar.get()) {
        float halfX = 0.0f;
        bar->InitBarInfo(static_cast<float>(origin), m_sizeHpBar, halfX);
        // Shifting left by halfX centres the bar on m_posHpBar.x, so InitBarInfo has to run first.
        bar->game_object().set_local_position({m_posHpBar.x - halfX, m_posHpBar.y, m_posHpBar.z});
        // Any side other than ALLIANCE, NEUTRAL included, gets the enemy colour.
        bar->ResetBarColor(IsAlliance() ? kAllianceBar : kEnemyBar);
    }
    ActorLook::Apply(*this);
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::SPAWN, this, nullptr, 0.0, m_currentHp.GetDouble());
}

void ZUBaseActor::Get_CurrentAtkFJ(int& atkFront, int& atkJisu) const
{
    Get_CurrentAtk().GetIntNum_jiSu(atkFront, atkJisu);
}

void ZUBaseActor::SetLevelStats(const SpecMinion& stats)
{
    m_hp = stats.hpNum;
    m_currentHp = stats.hpNum;
    m_atkPhysic = stats.atkNum;
    m_atkMagic = stats.atkNum;
    m_defPhysic = stats.defPhysicNum;
    m_defMagic = stats.defMagicNum;
}

// A duration of 0.05 is raised to 0.2, while 1.5 stays as it is.
float ZUBaseActor::GetRelaxDuration() const { return std::max(MIN_RELAX_DURATION, m_durationRelax); }

float ZUBaseActor::Get_CurrentSpeed() const
{
    return m_isNotMove ? 0.0f : Defs::GetSpeed(m_currentIndexSpeed);
}

ZURect ZUBaseActor::Get_box() const { return {m_pos.x, m_pos.y, 2.0f * m_radiusSelf, m_boxHeight}; }

bool ZUBaseActor::IsOverlap(const ZUBaseActor* target) const
{
    if (!target)
        return false;
    ZURect a = Get_box();
    ZURect b = target->Get_box();
    // Two boxes 50 wide at x = 0 and x = 50 only touch: 0 + 50 > 50 is false, so they do not
    // overlap.
    return a.x + a.width > b.x && b.x + b.width > a.x && a.y + a.height > b.y && b.y + b.height > a.y;
}

bool ZUBaseActor::IsOn_reachDetect(const ZUBase* enemy) const
{
    // Both sides are squared, which saves a root. With a reach of 100, an enemy exactly 100 away
    // gives 10000 < 10000 and is out of reach.
    return enemy && Formula::LengthDoubleVector2(m_pos, enemy->GetPos()) < GetReach_DetectDouble();
}

bool ZUBaseActor::IsStillDetectable(const ZUBase* enemy) const
{
    const ZUBaseActor* target = GetTarget();
    if (!target || !enemy)
        return false;
    if (enemy->GetAllyIndex() != GetOppositeAllyIndex())
        return false;
    return target->isDetectable() && IsOn_reachDetect(target);
}

bool ZUBaseActor::IsStillValidDetected(const ZUBaseActor* enemy) const
{
    return enemy && enemy->IsAlive() && !enemy->isCloaking() && IsOn_reachDetect(enemy) && IsEnemy(enemy);
}

ZUBaseActor* ZUBaseActor::DetectEnemy()
{
    ZUBaseActor* stored = m_targetDetected.Get();
    if (!stored) {
        IActorHost* host = m_gc.get();
        m_targetDetected = host ? host->DetectEnemyMinion(this) : nullptr;
    } else if (!IsStillValidDetected(stored)) {
        // Only the reference is dropped here; the next call finds nothing stored and asks the host
        // again.
        m_targetDetected.Reset();
    }
    return m_targetDetected.Get();
}

ZUBaseActor* ZUBaseActor::GetDetectedEnemy()
{
    ZUBaseActor* stored = m_targetDetected.Get();
    if (stored && IsStillValidDetected(stored))
        return stored;
    m_targetDetected.Reset();
    return nullptr;
}

void ZUBaseActor::ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic)
{
    if (!m_isAlive)
        return;
    // An attack of 5 with exponent 1 is 5000; a defence of 1200 leaves 3800 to take from the hit
    // points.
    ZUDouble damage(atkF, atkJ);
    damage.Sub(isMagic ? m_defMagic : m_defPhysic);
    m_currentHp.Sub(damage);
    m_under_attacker = attacker;
    Display_UnderAttack();
    if (DisplayBar* bar = m_displayBar.get())
        bar->SetHP(static_cast<float>(m_currentHp.GetHigh2Unit(m_firstUnitIndex)));
    // The logged damage is what passed the defence, even when it exceeds the hit points that were
    // left.
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, damage.GetDouble(), m_currentHp.GetDouble());
    ApplyTarget(attacker);
}

void ZUBaseActor::ApplyTarget(ZUBaseActor* attacker)
{
    if (!attacker || attacker->IsTower() || !IsEnemy(attacker))
        return;
    IActorHost* host = m_gc.get();
    ZUBaseActor* my = host ? host->GetMyTarget(this) : GetTarget();
    // If this actor fights B and C hits it, it stays on B while B targets it back, and otherwise
    // turns to C.
    if (!my || (my != attacker && my->GetTarget() != this)) {
        if (host)
            host->SetMyTarget(this, attacker);
        else
            SetTarget(attacker);
    }
}

void ZUBaseActor::RealDie(float trashDuration)
{
    if (m_isDeathDone)
        return;
    // Set before the host is called, so a nested RealDie returns at once and the reward is not
    // given twice. ResetInfo clears it for the next life.
    m_isDeathDone = true;
    IActorHost* host = m_gc.get();
    if (host)
        host->Stop_TimerAll(&game_object());
    m_isAlive = false;
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DEATH, this, Get_UnderAttacker());
    if (host) {
        // The reward is settled before TrashServant takes the actor away.
        host->CheckRewardKillEnemy(this);
        host->TrashServant(m_index, this, trashDuration);
    }
}

void ZUBaseActor::TickForDelay(float delay)
{
    m_delayForTick = delay;
    m_elapsedForTick = delay;
}

bool ZUBaseActor::TickForUpdate(float deltaTime)
{
    m_elapsedForTick -= deltaTime;
    if (m_elapsedForTick <= 0.0f) {
        // Overshoot is lost: with a period of 0.5 and 0.1 left, a step of 0.3 reaches -0.2,
        // returns true and restarts at 0.5, not 0.3.
        m_elapsedForTick = m_delayForTick;
        return true;
    }
    return false;
}
