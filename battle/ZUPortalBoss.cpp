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

ZUGameController* ZUPortalBoss::GC() const { return dynamic_cast<ZUGameController*>(GetHost()); }

void ZUPortalBoss::InitInfo()
{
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
    auto bone = [player](const char* name) -> std::optional<engine::Vec2> {
        return player ? player->find_bone(name) : std::nullopt;
    };
    const engine::Vec2 hp = bone("hp").value_or(engine::Vec2{0.0f, HP_BAR_Y});
    if (auto rp = bone("rp"))
        m_posRangeSpawn = {rp->x, rp->y};
    if (auto core = bone("core"))
        m_posCore = {core->x, core->y};
    m_posHpBar = {hp.x, HP_BAR_Y, -1.0f};
    if (DisplayBar* bar = GetDisplayBar()) {
        float halfX = 0.0f;
        bar->InitBarInfo(0.0f, m_sizeHpBar, halfX);
        bar->game_object().set_local_position({hp.x - halfX, HP_BAR_Y, -1.0f});
    }
    m_isTower = true;
    if (ZUGameController* gc = GC(); gc && m_rangeIndex > 0 && !m_skillPool.HasIndex(m_rangeIndex))
        ZUWeaponMaker::AddWeapons(m_skillPool, m_rangeIndex, 1, this, gc);
    if (player && !m_isConnected) {
        m_isConnected = true;
        engine::Ref<ZUPortalBoss> self(this);
        player->on_event.add(
            [self](const engine::TrackEntry&, const std::string& name) {
                if (ZUPortalBoss* b = self.get())
                    b->HandleEvent(name);
            },
            engine::Ref<engine::Object>(this));
        player->on_end.add(
            [self](const engine::TrackEntry& entry) {
                if (ZUPortalBoss* b = self.get())
                    b->HandleEnd(entry.name);
            },
            engine::Ref<engine::Object>(this));
    }
    m_isMagicAtk = !m_isImmunMagicAtk;
}

void ZUPortalBoss::ResetInfo(Defs::ZUALLY_TYPE ally, int lev, Vector2 posSpawn)
{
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
    if (engine::SkeletonAnimation* player = m_player.get())
        player->set_flip_x(isLeft);
}

void ZUPortalBoss::ToState(STATE s)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(s));
}

void ZUPortalBoss::StartTimer(const char* func, float dur)
{
    if (ZUGameController* gc = GC())
        gc->Start_Timer(engine::Ref<engine::GameObject>(&game_object()), func, dur, false);
}

// ---- Damage -----------------------------------------------------------------------------

void ZUPortalBoss::ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic)
{
    if (!m_isAlive)
        return;
    const bool immune = isMagic ? m_isImmunMagicAtk : m_isImmunPhysicAtk;
    const ZUDouble damage(atkF, atkJ);
    if (!immune)
        m_currentHp.Sub(damage);
    m_under_attacker = attacker;
    Display_UnderAttack();
    ApplyHP();
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, immune ? 0.0 : damage.GetDouble(),
                 m_currentHp.GetDouble());
    ApplyTarget(attacker);
}

// ---- The frame step ---------------------------------------------------------------------

void ZUPortalBoss::update()
{
    ZUGameController* gc = GC();
    if (!m_isAlive || !gc || !gc->IsFighting())
        return;
    ZUBase::update();
    if (ZUStateMachine* sm = m_sm.get())
        sm->UpdateState();
    if (m_currentHp.GetDouble() <= 0.0) {
        MakeDie();
        return;
    }
    m_candidate = gc->GetLastEnemyInReach(this);
}

void ZUPortalBoss::UpdateState_idle()
{
    if (!IsStillDetectable(m_target.Get()))
        m_target = m_candidate.Get();
    if (IsStillDetectable(m_target.Get()))
        ToState(STATE::ATTACK);
}

void ZUPortalBoss::UpdateState_attack()
{
    if (!IsStillDetectable(m_target.Get())) {
        m_target.Reset();
        ToState(STATE::IDLE);
        return;
    }
    if (m_isRelaxForAttack)
        return;
    if (engine::SkeletonAnimation* player = m_player.get(); player && m_isAlive)
        player->set_animation(0, "attack", false);
    m_isAttacking = true;
    m_isRelaxForAttack = true;
    StartTimer("Delay_Relax", GetRelaxDuration());
    StartTimer("Delay_Attacking", DELAY_ATTACKING);
    ToState(STATE::RELAX);
}

void ZUPortalBoss::UpdateState_relax()
{
    if (!m_isAttacking && !m_isRelaxForAttack)
        ToState(STATE::IDLE);
}

void ZUPortalBoss::HandleEvent(const std::string& name)
{
    if (name == "atk")
        Run_Range();
}

void ZUPortalBoss::HandleEnd(const std::string& name)
{
    if (m_isAlive && name == "attack")
        start_task(DelayIdle());
}

engine::Task ZUPortalBoss::DelayIdle()
{
    co_await engine::next_frame();
    if (engine::SkeletonAnimation* player = m_player.get(); player && m_isAlive)
        player->set_animation(0, "idle", true);
}

void ZUPortalBoss::GetShotAtkFJ(int& f, int& j) const
{
    Get_CurrentAtkFJ(f, j);
    if (!m_isImmunPhysicAtk)
        return;
    ZUDouble quarter(f, j);
    quarter.Multiple(250);
    quarter.ShiftUnitDown(1);
    quarter.GetIntNum_jiSu(f, j);
}

void ZUPortalBoss::Run_Range()
{
    ZUBaseActor* target = m_target.Get();
    ZUGameController* gc = GC();
    if (!target || !gc || gc->IsResetingForNewIngame())
        return;
    const Vector2 start{m_pos.x + (m_isLeft ? -m_posRangeSpawn.x : m_posRangeSpawn.x), m_pos.y + m_posRangeSpawn.y};
    ZUWeapon* weapon = ZUWeaponMaker::TakeWeapon(m_skillPool, m_rangeIndex, ZUWeaponMaker::BATCH_RANGE, this, gc);
    if (!weapon)
        return;
    weapon->game_object().set_active(true);
    int f = 0;
    int j = 0;
    GetShotAtkFJ(f, j);
    weapon->SetAtk(f, j, WEAPON_DURATION);
    weapon->ResetInfo(target, this, start);
}

void ZUPortalBoss::TrashRangeWeapon(ZUWeapon* range)
{
    if (range)
        m_skillPool.TrashItem(&range->game_object(), range, range->GetSkillIndex());
}

void ZUPortalBoss::MakeDie()
{
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play_one_shot(m_sound_die);
    m_candidate.Reset();
    m_target.Reset();
    if (engine::SkeletonAnimation* player = m_player.get()) {
        player->set_animation(0, "die", false);
        engine::Color c = player->color();
        c.a = 0.65f;
        player->set_color(c);
    }
    ToState(STATE::DIE);
    SetUnderPos(m_pos);
    RealDie(1.0f);
}

const engine::MethodTable* ZUPortalBoss::method_table() const
{
    static const engine::MethodTable table(ZUPortal::method_table(),
                                           {{"Delay_Relax", &ZUPortalBoss::Delay_Relax},
                                            {"Delay_Attacking", &ZUPortalBoss::Delay_Attacking}});
    return &table;
}
