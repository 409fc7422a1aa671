/*
 * Prepares a tower for battle and connects it to the shared shooting cycle. SetTemplate has to
 * come before InitTowerInfo, which uses the weapon index to fill the pool. InitTowerInfo can run
 * again on the same tower: it keeps the state machine and resets the target, flags, stats and bar.
 * The facing is held by the skeleton's x flip alone, and Run_Range reads it to mirror the shot.
 */
#include "battle/ZUTower.h"

#include "battle/ZUGameController.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "weapons/ZUWeaponMaker.h"

// The shooting cycle drives these states by number.
static_assert(static_cast<int>(ZUTower::STATE::IDLE) == 0 && static_cast<int>(ZUTower::STATE::ATTACK) == 1 &&
              static_cast<int>(ZUTower::STATE::RELAX) == 2);

ZUGameController* ZUTower::GC() const { return m_gcC.get(); }

void ZUTower::SetTemplate(const Template& t)
{
    m_reach_detect = t.reach;
    m_durationRelax = t.relax;
    m_isMagicAtk = t.isMagicAtk;
    m_canRangeAttack = t.canRangeAttack;
    m_rangeIndex = t.rangeIndex;
    m_sound_destroy = t.soundDestroy;
}

void ZUTower::AddStates()
{
    auto& sm = engine::create_object("sm", &game_object()).add_component<ZUStateMachine>();
    sm.AddState(static_cast<int>(STATE::IDLE), nullptr, [this] { UpdateState_idle(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::ATTACK), [] {}, [this] { UpdateState_attack(); }, nullptr);
    sm.AddState(static_cast<int>(STATE::RELAX), [] {}, [this] { UpdateState_relax(); }, nullptr);
    // States without actions still need their entries: a state's number is its position, so
    // dropping SPAWN would move DIE from 5 to 4.
    sm.AddState(static_cast<int>(STATE::SPAWN), nullptr, nullptr, nullptr);
    sm.AddState(static_cast<int>(STATE::SPAWN_RELAX), nullptr, nullptr, nullptr);
    sm.AddState(static_cast<int>(STATE::DIE), nullptr, nullptr, nullptr);
    sm.AddState(static_cast<int>(STATE::FREEZE), nullptr, nullptr, nullptr);
    m_sm = &sm;
}

void ZUTower::InitTowerInfo(ZUGameController* gc, Vector2 posSpawn, int currLev)
{
    m_gcC = gc;
    SetHost(gc);
    // Built once. Adding the states again would append a second set from number 7 on.
    if (!m_sm)
        AddStates();
    InitActorInfo();
    SetAllyIndex(Defs::ZUALLY_TYPE::ENEMY);
    SetGroundPos(posSpawn);
    m_target.Reset();
    m_candidate.Reset();
    m_isAttacking = false;
    m_isRelaxForAttack = false;
    m_isTower = true;

    // Index 0, which the barrack templates use, puts no weapon in the pool.
    if (gc && m_rangeIndex > 0)
        ZUWeaponMaker::AddWeapons(m_skillPool, m_rangeIndex, 1, this, gc);

    SetLevelStats(Formula::GetTowerlSpec(currLev));

    m_player = game_object().get_in_children<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* player = m_player.get();
    auto bone = [player](const char* name) -> std::optional<engine::Vec2> {
        return player ? player->find_bone(name) : std::nullopt;
    };
    // A missing "hp" bone, or a missing player, puts the bar at the origin. Without "rp" or "core"
    // the values already held stay in force.
    const engine::Vec2 hp = bone("hp").value_or(engine::Vec2{0.0f, 0.0f});
    m_posHpBar = {hp.x, hp.y, -1.0f};
    if (auto rp = bone("rp"))
        m_posRangeSpawn = {rp->x, rp->y};
    if (auto core = bone("core"))
        m_posCore = {core->x, core->y};
    m_sizeHpBar = Defs::SIZE_HP_BAR::MAX;
    // The base reset makes the bar from the maximum hit points and colours it.
    ZUBaseActor::ResetInfo();
    if (DisplayBar* bar = GetDisplayBar()) {
        float halfX = 0.0f;
        bar->InitBarInfo(0.0f, m_sizeHpBar, halfX);
        // Shifts the bar left by the half width that InitBarInfo hands back: with the bone at x 10
        // and halfX 40, the bar is placed at -30.
        bar->game_object().set_local_position({m_posHpBar.x - halfX, m_posHpBar.y, m_posHpBar.z});
    }
    Get_CurrentAtkFJ(m_atkF, m_atkJ);

    ConnectPlayer();
    if (player)
        player->set_animation(0, "idle", true);
    // Takes a new machine out of -1 and a reused tower out of DIE. If the state is IDLE already,
    // nothing changes.
    ToState(STATE::IDLE);
    m_audioSource = game_object().get<engine::AudioSource>();
}

int ZUTower::GetState() const
{
    const ZUStateMachine* sm = m_sm.get();
    // -1 stands both for no machine and for a machine before its first transfer.
    return sm ? sm->GetState() : -1;
}

bool ZUTower::IsLeft() const
{
    const engine::SkeletonAnimation* player = m_player.get();
    // Without a player the tower counts as facing right.
    return player && player->flip_x();
}

void ZUTower::SetHead(bool isLeft)
{
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_flip_x(isLeft);
}

void ZUTower::ToState(STATE s)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(s));
}

void ZUTower::Run_Range()
{
    int f = 0;
    int j = 0;
    // Asked for at each shot, not taken from m_atkF and m_atkJ, which InitTowerInfo fills once.
    Get_CurrentAtkFJ(f, j);
    ShootAtTarget(IsLeft(), f, j, 0.0f);
}

void ZUTower::MakeDie() { MakeWreck(m_audioSource.get(), m_sound_destroy, static_cast<int>(STATE::DIE)); }
