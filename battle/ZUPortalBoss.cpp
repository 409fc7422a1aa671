/*
 * Extends the portal with a skeleton, immunities and a ranged attack driven by the IDLE, ATTACK
 * and RELAX states. Template values must be in place before InitInfo, which uses them to size the
 * HP bar, stock the weapon pool and choose the attack kind. ResetInfo then readies it for a
 * battle. Incoming hits pass the immunity test in ApplyDamage, while outgoing ones take their
 * strength from GetShotAtkFJ.
 */
#include "battle/ZUPortalBoss.h"

#include "battle/ZUBattleLog.h"
#include "battle/ZUGameController.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SkeletonAnimation.h"
#include "weapons/ZUWeaponMaker.h"

namespace {

void AddBossTemplate(engine::ResourceRegistry& registry, const char* path, ZUPortalBoss::Template t)
{
    // The path is both the registry key and the skeleton name. t is captured by value because the
    // factory runs after this function has returned.
    registry.add(path, [path, t](engine::GameObject* parent) {
        auto& root = engine::create_object("PortalBoss", parent);
        root.add_component<engine::SkeletonAnimation>().set_skeleton(path);
        root.add_component<engine::AudioSource>();
        root.add_component<ZUPortalBoss>().SetBossTemplate(t);
        return &root;
    });
}

} // namespace

void ZUPortalBoss::RegisterTemplates(engine::ResourceRegistry& registry)
{
    // The stage-50 boss shrugs off magic and throws bombs; the stage-100 boss
    // shrugs off blades and arrows and answers with bolts.
    AddBossTemplate(registry, PATH_ENEMY_BOSS50,
                    {.reach = 450.0f, .relax = 2.5f, .rangeIndex = 3, .isImmunMagicAtk = true});
    // Fields not named in these lists, such as sizeHpBar and soundDie, take their defaults from
    // Template.
    AddBossTemplate(registry, PATH_ENEMY_BOSS100,
                    {.reach = 500.0f, .relax = 2.0f, .rangeIndex = 2, .isImmunPhysicAtk = true});
}

void ZUPortalBoss::SetBossTemplate(const Template& t)
{
    m_reach_detect = t.reach;
    m_durationRelax = t.relax;
    m_rangeIndex = t.rangeIndex;
    m_isImmunMagicAtk = t.isImmunMagicAtk;
    m_isImmunPhysicAtk = t.isImmunPhysicAtk;
    m_sizeHpBar = t.sizeHpBar;
    m_sound_die = t.soundDie;
}

// The shooting cycle drives these states by number.
static_assert(static_cast<int>(ZUPortalBoss::STATE::IDLE) == 0 && static_cast<int>(ZUPortalBoss::STATE::ATTACK) == 1 &&
              static_cast<int>(ZUPortalBoss::STATE::RELAX) == 2);

// Null when the host is missing or is another kind of controller, so callers must test it.
ZUGameController* ZUPortalBoss::GC() const { return dynamic_cast<ZUGameController*>(GetHost()); }

void ZUPortalBoss::InitInfo()
{
    // Has to come before ZUPortal::InitInfo: that method fills in a machine when none exists, and
    // its states have no update functions, so the boss would never attack.
    if (!m_sm) {
        auto& sm = engine::create_object("sm", &game_object()).add_component<ZUStateMachine>();
        sm.AddState(static_cast<int>(STATE::IDLE), [] {}, [this] { UpdateState_idle(); }, nullptr);
        sm.AddState(static_cast<int>(STATE::ATTACK), [] {}, [this] { UpdateState_attack(); }, nullptr);
        sm.AddState(static_cast<int>(STATE::RELAX), [] {}, [this] { UpdateState_relax(); }, nullptr);
        sm.AddState(static_cast<int>(STATE::DIE), [] {}, nullptr, nullptr);
        m_sm = &sm;
    }
    // The portal's set-up: statistics zero, the HP bar, radius and box.
    ZUPortal::InitInfo();
    m_player = game_object().get_in_children<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* player = m_player.get();
    // Gives nothing when the skeleton or the bone is missing; the shot and core positions then
    // keep their earlier values.
    auto bone = [player](const char* name) -> std::optional<engine::Vec2> {
        return player ? player->find_bone(name) : std::nullopt;
    };
    // Only x is used from this bone, as the bar's height is always HP_BAR_Y.
    const engine::Vec2 hp = bone("hp").value_or(engine::Vec2{0.0f, HP_BAR_Y});
    if (auto rp = bone("rp"))
        m_posRangeSpawn = {rp->x, rp->y};
    if (auto core = bone("core"))
        m_posCore = {core->x, core->y};
    // Replaces the position that ZUPortal::InitInfo took from the bar.
    m_posHpBar = {hp.x, HP_BAR_Y, -1.0f};
    if (DisplayBar* bar = GetDisplayBar()) {
        float halfX = 0.0f;
        // halfX is filled in by this call, so the bar can be placed only afterwards. With hp.x at
        // 10 and halfX at 40 its x becomes -30, which centres it on the bone.
        bar->InitBarInfo(0.0f, m_sizeHpBar, halfX);
        bar->game_object().set_local_position({hp.x - halfX, HP_BAR_Y, -1.0f});
    }
    m_isTower = true;
    // The HasIndex test keeps a repeated InitInfo from stocking the same weapon again; a
    // rangeIndex of 0 or less means no weapon.
    if (ZUGameController* gc = GC(); gc && m_rangeIndex > 0 && !m_skillPool.HasIndex(m_rangeIndex))
        ZUWeaponMaker::AddWeapons(m_skillPool, m_rangeIndex, 1, this, gc);
    ConnectPlayer();
    // The boss attacks with the kind it is not immune to by magic: the stage-50 boss gets false,
    // the stage-100 boss true.
    m_isMagicAtk = !m_isImmunMagicAtk;
}

void ZUPortalBoss::ResetInfo(Defs::ZUALLY_TYPE ally, int lev, Vector2 posSpawn)
{
    // The base part puts the machine in IDLE; the attack flags are cleared after it, so the cycle
    // begins neither attacking nor relaxing.
    ZUPortal::ResetInfo(ally, lev, posSpawn);
    m_candidate.Reset();
    m_isAttacking = false;
    m_isRelaxForAttack = false;
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_animation(0, "idle", true);
}

void ZUPortalBoss::SetHead(bool isLeft)
{
    m_isLeft = isLeft;
    // The boss template has no separate sprite object, so the skeleton is flipped instead of
    // scaling a child.
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_flip_x(isLeft);
}

void ZUPortalBoss::ToState(STATE s)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(s));
}

// ---- Damage -----------------------------------------------------------------------------

void ZUPortalBoss::ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic)
{
    if (!m_isAlive)
        return;
    // The attack's kind picks the one flag that counts, so a boss immune to magic still takes full
    // physical damage.
    const bool immune = isMagic ? m_isImmunMagicAtk : m_isImmunPhysicAtk;
    const ZUDouble damage(atkF, atkJ);
    if (!immune)
        m_currentHp.Sub(damage);
    // An immune hit changes no hit points but still records the attacker, shows the hit and passes
    // the attacker to ApplyTarget; the log gets 0 damage for it.
    m_under_attacker = attacker;
    Display_UnderAttack();
    ApplyHP();
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, immune ? 0.0 : damage.GetDouble(),
                 m_currentHp.GetDouble());
    ApplyTarget(attacker);
}

void ZUPortalBoss::GetShotAtkFJ(int& f, int& j) const
{
    Get_CurrentAtkFJ(f, j);
    // Only a boss immune to physical attacks shoots at reduced strength; the other one uses its
    // current attack unchanged.
    if (!m_isImmunPhysicAtk)
        return;
    ZUDouble quarter(f, j);
    // A quarter is reached as times 250, then one unit down. With 1000 to a unit, 8 becomes 2000
    // and then 2.
    quarter.Multiple(250);
    quarter.ShiftUnitDown(1);
    quarter.GetIntNum_jiSu(f, j);
}

void ZUPortalBoss::Run_Range()
{
    int f = 0;
    int j = 0;
    // Worked out for each shot, so a change in the current attack applies from the next one.
    GetShotAtkFJ(f, j);
    ShootAtTarget(m_isLeft, f, j, WEAPON_DURATION);
}

// Replaces the portal's version, whose animator trigger needs the sprite object that a boss does
// not have. update still decides when it is called.
void ZUPortalBoss::MakeDie() { MakeWreck(m_audioSource.get(), m_sound_die, static_cast<int>(STATE::DIE)); }
