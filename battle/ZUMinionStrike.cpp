// ZUMinion: strikes, ranged and skill weapons, skills, the bomber's blast,
// the damage rule of minions and retargeting.
#include <spdlog/spdlog.h>

#include "battle/ZUBattleLog.h"
#include "battle/ZUMinion.h"
#include "battle/ZUStateMachine.h"
#include "engine/Random.h"
#include "engine/anim/SkeletonAnimation.h"

// ---- Strike and animation notifications ----------------------------------------

void ZUMinion::PlayPunch()
{
    if (!m_isAlive)
        return;
    PlaySound(m_sound_punch);
    PlayAnimation("attack", false);
}

// The animation decides when a hit or shot happens: its events arrive here by name, some time
// after the strike or skill was started. Unknown names are ignored.
void ZUMinion::HandleEvent(const std::string& eventName)
{
    if (eventName == "atk") {
        if (m_isRanger)
            Run_Range();
        else
            Run_Attack();
    } else if (eventName == "sk1") {
        Run_Skill();
    } else if (eventName == "sk2") {
        Run_Skill2();
    }
}

void ZUMinion::HandleEnd(const std::string& animationName)
{
    // The flags are cleared even for a dead minion, and before the check below, because RELAX and
    // SKILL wait on them.
    if (animationName == "attack")
        m_isAtkAnimating = false;
    else if (animationName == "skill_1" || animationName == "skill_2")
        m_isSkillAnimating = false;
    else
        return;
    if (m_isAlive && !m_isRebirthing)
        start_task(DelayPlayAnimationIdle());
}

engine::Task ZUMinion::DelayPlayAnimationIdle()
{
    co_await engine::next_frame();
    // Checked again because the minion may have died or begun to rise during the frame spent
    // waiting.
    if (m_isAlive && !m_isRebirthing)
        PlayAnimation("idle", true);
}

// ---- Hits ------------------------------------------------------------------------

void ZUMinion::Run_Attack()
{
    IMinionHost* host = m_minionHost.get();
    // A broad attack needs no target and no overlap test here; the host gets the attack values and
    // deals with who is hit. Without a host it does nothing.
    if (m_isMultiAttack) {
        if (host)
            host->Attack_Broad(this, m_atkF, m_atkJ, m_isMagicAtk, true);
        return;
    }
    ZUBaseActor* target = GetTarget();
    // The target may have stepped away since the animation began, in which case the blow misses.
    // Unlike the test before the strike, only the circle on the side the minion faces counts.
    if (!target || !IsOverlap_attackCircle_enemyCircle(target))
        return;
    // With a host the hit goes through it; otherwise the damage is applied to the target directly.
    if (host)
        host->Attack_Direct(this, target, m_atkF, m_atkJ, m_isMagicAtk);
    else
        target->ApplyDamage(this, m_atkF, m_atkJ, m_isMagicAtk);
}

void ZUMinion::Run_Range()
{
    IMinionHost* host = m_minionHost.get();
    ZUBaseActor* target = GetTarget();
    // No shot is fired while the host resets for a new game, nor when the target vanished between
    // the start of the animation and this event.
    if ((host && host->IsResetingForNewIngame()) || !target)
        return;
    int atkF = 0;
    int atkJ = 0;
    Get_CurrentAtkFJ(atkF, atkJ);
    LaunchWeapon(m_rangeIndex, target, atkF, atkJ, 0.0f, m_pos + MirroredOffset(m_posRangeSpawn));
}

// ---- Skills ----------------------------------------------------------------------

int ZUMinion::GetSkillCap(int indexMinion)
{
    switch (indexMinion) {
    case 26: return 10;
    case 31: return 20;
    case 113: return 5;
    case 114: return 10;
    default: return 0;
    }
}

// Picks a target and raises m_isSkill, but plays nothing itself. The IDLE, RUN and ATTACK states
// see the flag and switch to SKILL, where PlaySkill starts the animation whose event launches the
// weapon.
void ZUMinion::Trigger_Skill()
{
    IMinionHost* host = m_minionHost.get();
    ZUBaseActor* found = nullptr;
    switch (m_skillTargetType) {
    case Defs::TYPE_TARGET_SKILL::ENEMY_ALONE:
        // The present target is kept while it can be attacked. Otherwise rangers and dungeon
        // bosses take the closest enemy, and others need one that is attackable from where they
        // stand.
        if (IsStillAttackable(GetTarget()))
            found = GetTarget();
        else if (host)
            found = (m_isRanger || m_isDungeonBoss) ? host->DetectClosestEnemy(this)
                                                    : host->DetectAnyAttackableEnemy(this);
        break;
    case Defs::TYPE_TARGET_SKILL::ENEMY_REGION:
        // A region skill only needs its target to be detectable; unlike the single-target case, it
        // need not be within attack range.
        if (ZUBaseActor* target = GetTarget(); target && target->isDetectable())
            found = target;
        else if (host)
            found = host->DetectClosestEnemy(this);
        break;
    case Defs::TYPE_TARGET_SKILL::ALLIANCE_ALONE:
    case Defs::TYPE_TARGET_SKILL::ALLIANCE_REGION:
        if (host) {
            // A damaged ally comes first; a random one is taken only if nobody is hurt.
            found = host->DetectDamagedAlliance(this);
            if (!found)
                found = host->DetectRandomAlliance(this, true);
        }
        break;
    default:
        spdlog::warn("Index : {} m_skillTargetType:{}", m_index, static_cast<int>(m_skillTargetType));
        break;
    }
    if (found) {
        m_isSkill = true;
        m_targetSkill = found;
    }
    // The timer is set again even when no target was found, so the search is simply repeated after
    // the next delay.
    StopTimer("Trigger_Skill");
    StartTimer("Trigger_Skill", m_delaySkillRelax);
}

bool ZUMinion::PlaySkill()
{
    if (!m_isAlive)
        return false;
    const int cap = GetSkillCap(m_index);
    if (cap > 0 && m_countPlaySkill >= cap)
        return false;
    bool second = false;
    // The second skill is played when the draw gives 0, so a larger m_skill2ndInterval makes it
    // rarer.
    if (m_hasSkill2)
        second = engine::rng().range_int(0, m_skill2ndInterval + 1) == 0;
    PlayAnimation(second ? "skill_2" : "skill_1", false);
    // Counted only once the skill really starts, so refused attempts do not use up the cap.
    ++m_countPlaySkill;
    PlaySound(m_sound_skill);
    return true;
}

ZUDouble ZUMinion::SkillAttack(int perMille) const
{
    ZUDouble atk = Get_CurrentAtk();
    // The multiplication comes first and the scaling down after it, so the fraction is applied to
    // the full attack value.
    atk.Multiple(perMille);
    atk.ShiftUnitDown(1);
    return atk;
}

void ZUMinion::RunSkillWeapon(int weaponIndex, int perMille, float val2)
{
    IMinionHost* host = m_minionHost.get();
    ZUBaseActor* target = m_targetSkill.Get();
    // The target was chosen when the skill was triggered and may have died before the animation
    // reached this event; then no weapon is launched.
    if ((host && host->IsResetingForNewIngame()) || !target || !target->IsAlive())
        return;
    int atkF = 0;
    int atkJ = 0;
    SkillAttack(perMille).GetIntNum_jiSu(atkF, atkJ);
    LaunchWeapon(weaponIndex, target, atkF, atkJ, val2, m_pos + MirroredOffset(m_posSkill0));
}

void ZUMinion::Run_Skill() { RunSkillWeapon(m_skillIndex, m_skillValue, m_skillVal2); }

void ZUMinion::Run_Skill2() { RunSkillWeapon(m_skill2ndIndex, m_skill2ndValue, m_skill2ndVal2); }

void ZUMinion::Run_BombManSkill()
{
    ZUBaseActor* target = m_targetSkill.Get();
    // Reads the target that the strike stored just before. If it is already dead, there is no
    // blast.
    if (!target || !target->IsAlive())
        return;
    int atkF = 0;
    int atkJ = 0;
    Get_CurrentAtk().GetIntNum_jiSu(atkF, atkJ);
    LaunchWeapon(m_bombIndex, target, atkF, atkJ, 0.0f, m_pos + MirroredOffset(m_posSkill0));
}

void ZUMinion::MakeNecromensorUnit()
{
    _isNecromenserUnit = true;
    SetSkeletonColor(0.86f, 0.55f, 0.95f, 1.0f);
}

// ---- Damage and retargeting -----------------------------------------------------------

void ZUMinion::ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic)
{
    if (!m_isAlive)
        return;
    // An elf dodges about one hit in five. This comes before everything else, so a dodged hit is
    // not logged and does not make the elf turn on its attacker.
    if (m_species == Defs::SPECIES::ELF && engine::rng().range_float(0.0f, 1.0f) < 0.2f)
        return;
    ZUDouble damage(atkF, atkJ);
    IMinionEffects* effects = m_effectApplier.get();
    // Only a shield of the matching kind helps: a magic shield does not stop a physical hit. A
    // blocked hit is logged with 0.0 damage and leaves the hit points alone, but still counts for
    // choosing a new target.
    const bool shielded = effects && (isMagic ? effects->GetShieldMagicCount() > 0 : effects->GetShieldPhysicCount() > 0);
    if (shielded) {
        Display_UnderAttack();
        if (ZUBattleLog* log = BattleLog())
            log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, 0.0, m_currentHp.GetDouble());
        ApplyHP();
        ApplyTarget(attacker);
        return;
    }
    // Defence is a flat deduction: an attack of 100 against a defence of 30 costs 70 hit points.
    damage.Sub(isMagic ? m_defMagic : m_defPhysic);
    m_currentHp.Sub(damage);
    m_under_attacker = attacker;
    // Tested after the subtraction, so the hit that takes an orc below the threshold also sets off
    // the berserk mode.
    if (m_species == Defs::SPECIES::ORC && m_currentHp.IsLess(m_hpBerserk))
        SetBerserkMode();
    Display_UnderAttack();
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, damage.GetDouble(), m_currentHp.GetDouble());
    ApplyHP();
    ApplyTarget(attacker);
}

void ZUMinion::SetBerserkMode()
{
    m_isBerserkMode = true;
    float alpha = 1.0f;
    // Only the colour should change, so the current alpha is read back first; a cloaked minion
    // would otherwise become fully visible.
    if (engine::SkeletonAnimation* player = m_player.get())
        alpha = player->color().a;
    SetSkeletonColor(1.0f, 0.5f, 0.5f, alpha);
}

void ZUMinion::ApplyTarget(ZUBaseActor* attacker)
{
    IMinionHost* host = m_minionHost.get();
    // Towers and heroes do not draw minions onto themselves, and a tower-like minion never changes
    // its target because of a hit.
    if (!attacker || attacker->IsTower() || (host && host->IsHero(attacker)) || m_isLikeTower)
        return;
    ZUBaseActor* my = host ? host->GetMyTarget(this) : GetTarget();
    // A minion in a mutual fight keeps its opponent. If A and B target each other and C hits A, A
    // stays on B; if B targets someone else, A turns to C.
    if (!my || (my != attacker && my->GetTarget() != this)) {
        if (host)
            host->SetMyTarget(this, attacker);
        else
            SetTarget(attacker);
    }
}

// ---- Status effects -------------------------------------------------------------------

bool ZUMinion::AcceptsEffect(Defs::TYPE_EFFECT type) const
{
    // A dead minion, or one waiting to rise, takes no effects. Immunity covers only its own kind,
    // so a minion immune to freezing can still be stunned.
    if (!m_isAlive || GetLifeState() == STATE::DIE_REBIRTH)
        return false;
    if (type == Defs::TYPE_EFFECT::FREEZE && m_isImmunFreeze)
        return false;
    if (type == Defs::TYPE_EFFECT::STUN && m_isImmunStun)
        return false;
    return true;
}

Vector2 ZUMinion::GetLocalPos_PhysicShield() const { return MirroredOffset(m_posShield); }
