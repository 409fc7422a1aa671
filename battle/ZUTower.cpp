#include "battle/ZUTower.h"

#include "battle/ZUGameController.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/anim/SkeletonAnimation.h"
#include "weapons/ZUWeaponMaker.h"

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

    if (gc && m_rangeIndex > 0)
        ZUWeaponMaker::AddWeapons(m_skillPool, m_rangeIndex, 1, this, gc);

    const SpecMinion stats = Formula::GetTowerlSpec(currLev);
    m_hp = stats.hpNum;
    m_currentHp = stats.hpNum;
    m_atkPhysic = stats.atkNum;
    m_atkMagic = stats.atkNum;
    m_defPhysic = stats.defPhysicNum;
    m_defMagic = stats.defMagicNum;

    m_player = game_object().get_in_children<engine::SkeletonAnimation>(true);
    engine::SkeletonAnimation* player = m_player.get();
    auto bone = [player](const char* name) -> std::optional<engine::Vec2> {
        return player ? player->find_bone(name) : std::nullopt;
    };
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
        bar->game_object().set_local_position({m_posHpBar.x - halfX, m_posHpBar.y, m_posHpBar.z});
    }
    Get_CurrentAtkFJ(m_atkF, m_atkJ);

    if (player && !m_isConnected) {
        m_isConnected = true;
        engine::Ref<ZUTower> self(this);
        player->on_event.add(
            [self](const engine::TrackEntry&, const std::string& name) {
                if (ZUTower* t = self.get())
                    t->HandleEvent(name);
            },
            engine::Ref<engine::Object>(this));
        player->on_end.add(
            [self](const engine::TrackEntry& entry) {
                if (ZUTower* t = self.get())
                    t->HandleEnd(entry.name);
            },
            engine::Ref<engine::Object>(this));
    }
    if (player)
        player->set_animation(0, "idle", true);
    ToState(STATE::IDLE);
    m_audioSource = game_object().get<engine::AudioSource>();
}

void ZUTower::TrashRangeWeapon(ZUWeapon* range)
{
    if (range)
        m_skillPool.TrashItem(&range->game_object(), range, range->GetSkillIndex());
}

int ZUTower::GetState() const
{
    const ZUStateMachine* sm = m_sm.get();
    return sm ? sm->GetState() : -1;
}

bool ZUTower::IsLeft() const
{
    const engine::SkeletonAnimation* player = m_player.get();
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

void ZUTower::StartTimer(const char* func, float dur)
{
    if (ZUGameController* gc = GC())
        gc->Start_Timer(engine::Ref<engine::GameObject>(&game_object()), func, dur, false);
}

// ---- The frame step -------------------------------------------------------------------

void ZUTower::update()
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

void ZUTower::UpdateState_idle()
{
    if (!IsStillDetectable(m_target.Get()))
        m_target = m_candidate.Get();
    if (IsStillDetectable(m_target.Get()))
        ToState(STATE::ATTACK);
}

void ZUTower::UpdateState_attack()
{
    if (!IsStillDetectable(m_target.Get())) {
        m_target.Reset();
        ToState(STATE::IDLE);
        return;
    }
    if (m_isRelaxForAttack)
        return;
    PlayAttack();
    m_isAttacking = true;
    m_isRelaxForAttack = true;
    StartTimer("Delay_Relax", GetRelaxDuration());
    StartTimer("Delay_Attacking", DELAY_ATTACKING);
    ToState(STATE::RELAX);
}

void ZUTower::UpdateState_relax()
{
    if (!m_isAttacking && !m_isRelaxForAttack)
        ToState(STATE::IDLE);
}

void ZUTower::PlayAttack()
{
    if (engine::SkeletonAnimation* player = m_player.get(); player && m_isAlive)
        player->set_animation(0, "attack", false);
}

// ---- Animation notifications -----------------------------------------------------------

void ZUTower::HandleEvent(const std::string& name)
{
    if (name == "atk")
        Run_Range();
}

void ZUTower::HandleEnd(const std::string& name)
{
    if (m_isAlive && name == "attack")
        start_task(DelayIdle());
}

engine::Task ZUTower::DelayIdle()
{
    co_await engine::next_frame();
    if (engine::SkeletonAnimation* player = m_player.get(); player && m_isAlive)
        player->set_animation(0, "idle", true);
}

void ZUTower::Run_Range()
{
    ZUBaseActor* target = m_target.Get();
    ZUGameController* gc = GC();
    if (!target || !gc || gc->IsResetingForNewIngame())
        return;
    const Vector2 start{m_pos.x + (IsLeft() ? -m_posRangeSpawn.x : m_posRangeSpawn.x), m_pos.y + m_posRangeSpawn.y};
    ZUWeapon* weapon = ZUWeaponMaker::TakeWeapon(m_skillPool, m_rangeIndex, ZUWeaponMaker::BATCH_RANGE, this, gc);
    if (!weapon)
        return;
    weapon->game_object().set_active(true);
    int f = 0;
    int j = 0;
    Get_CurrentAtkFJ(f, j);
    weapon->SetAtk(f, j, 0.0f);
    weapon->ResetInfo(target, this, start);
}

void ZUTower::MakeDie()
{
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play_one_shot(m_sound_destroy);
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

const engine::MethodTable* ZUTower::method_table() const
{
    static const engine::MethodTable table(ZUBaseActor::method_table(),
                                           {{"Delay_Relax", &ZUTower::Delay_Relax},
                                            {"Delay_Attacking", &ZUTower::Delay_Attacking}});
    return &table;
}
