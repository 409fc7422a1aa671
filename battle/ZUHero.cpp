/*
 * Runs a hero's life in battle: set-up, movement, targets and death. awake links the controller,
 * state machine and sprite; InitHeroInfo then adds the group and the states and sets _init,
 * without which update does nothing; ResetHeroInfo puts the hero into IDLE. In each fighting frame
 * update steps the current state, then measures the distance left and checks the hit points.
 * Orders such as MoveTo and ActTo work by changing the state and its data, which later frames
 * carry out.
 */
#include "battle/ZUHero.h"

#include <algorithm>

#include "battle/PathController.h"
#include "battle/ZUGameController.h"
#include "battle/ZUGroupAssist.h"
#include "battle/ZUHeroSprite.h"
#include "battle/ZUMinion.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "shell/widgets/ZUAudioRandomPlayer.h"
#include "state/ZUMinionData.h"

namespace {
constexpr engine::Color kHeroBar{0.0f, 1.0f, 1.0f, 1.0f};
} // namespace

// ---- Creation and set-up ---------------------------------------------------------

void ZUHero::awake()
{
    _init = false;
    // If no controller is found, m_battle is not set here, and update returns early for as long as
    // it gives null.
    if (engine::find_first<ZUGameController>())
        if (ZUGameController* gc = ZUGameController::Instance()) {
            m_battle = gc;
            SetHost(gc);
        }
    engine::GameObject& sm = engine::create_object("sm", &game_object());
    m_sm = &sm.add_component<ZUStateMachine>();
    m_sprite = game_object().get_in_children<ZUHeroSprite>(true);
    // The animator comes from the sprite's object, not the hero's own; if there is none, Trigger
    // does nothing.
    if (ZUHeroSprite* sprite = m_sprite.get())
        m_anim = sprite->game_object().get<engine::Animator>();
    s_all_ownActors.clear();
    m_RandAudioPlayer = game_object().get<ZUAudioRandomPlayer>();
}

void ZUHero::InitHeroInfo(const std::string& name, Defs::ZUALLY_TYPE allyIndex, PathController* pathC)
{
    m_name = name;
    m_allyIndex = allyIndex;
    m_currentIndexSpeed = static_cast<int>(m_indexSpeed);

    ZUGameController* gc = m_battle.get();
    engine::GameObject* root = gc ? gc->GetBattleRoot() : nullptr;
    // The group hangs under the battle root, not under the hero, since it keeps a position of its
    // own that lags behind.
    engine::GameObject& groupObj = engine::create_object(GROUP_NAME_PREFIX + name, root);
    ZUGroupAssist& group = groupObj.add_component<ZUGroupAssist>();
    // The order matters: Init builds the machine, SetPos puts the group point on the hero, and Run
    // starts it idling there.
    group.Init();
    group.SetPos(m_pos);
    group.Run(this);
    m_groupC = &group;

    ZUStateMachine* sm = m_sm.get();
    sm->AddState(static_cast<int>(STATE::NONE), nullptr, nullptr, nullptr);
    sm->AddState(static_cast<int>(STATE::IDLE), [this] { StartStateIdle(); }, [this] { UpdateStateIdle(); }, nullptr);
    sm->AddState(static_cast<int>(STATE::WALK), [this] { StartStateWalk(); }, [this] { UpdateStateWalk(); }, nullptr);
    // MAGIC_ING, DASH and ATTACK: held only, their work is elsewhere.
    sm->AddState(static_cast<int>(STATE::MAGIC_ING), [] {}, [] {}, [] {});
    sm->AddState(static_cast<int>(STATE::DASH), [] {}, [] {}, nullptr);
    sm->AddState(static_cast<int>(STATE::ATTACK), [] {}, [] {}, nullptr);
    sm->AddState(static_cast<int>(STATE::RELAX), [] {}, [this] { UpdateState_Relax(); }, nullptr);
    sm->TransferState(static_cast<int>(STATE::NONE));

    m_moveC.InitInfo(pathC, Get_CurrentSpeed(), false, {});

    InitActorInfo();
    // Hit points are filled after InitActorInfo, so these values stand, and before _init opens
    // update, which kills a hero at 0 or below.
    m_hp = ZUDouble(HIT_POINTS);
    m_currentHp = ZUDouble(HIT_POINTS);
    _init = true;
}

void ZUHero::ResetHeroInfo()
{
    ResetInfo();
    if (DisplayBar* bar = GetDisplayBar())
        bar->ResetBarColor(kHeroBar);
    Transfer(STATE::IDLE);
    // Enemies are turned to face left; other heroes keep the facing they have.
    if (m_allyIndex == Defs::ZUALLY_TYPE::ENEMY)
        SetLeft();
}

// ---- Every frame ---------------------------------------------------------------------

void ZUHero::update()
{
    const ZUGameController* gc = m_battle.get();
    if (!_init || !gc || !gc->IsFighting())
        return;
    ZUBase::update();
    // A hero that is not alive still gets the base update, but no state step and no further death
    // check.
    if (!m_isAlive)
        return;
    if (ZUStateMachine* sm = m_sm.get())
        sm->UpdateState();
    // Measured after the state step, so that this frame's walking counts.
    m_distance_toDestination = m_moveC.GetDistance_ToDestination(m_pos);
    if (m_currentHp.GetDouble() <= 0.0)
        MakeDie();
}

void ZUHero::MakeDie()
{
    Trigger(TRIGGER_DIE);
    RealDie(DIE_TRASH_DURATION);
}

// ---- States -------------------------------------------------------------------------

void ZUHero::Trigger(const char* name)
{
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger(name);
}

void ZUHero::Transfer(STATE state)
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(state));
}

int ZUHero::GetState() const
{
    const ZUStateMachine* sm = m_sm.get();
    return sm ? sm->GetState() : -1;
}

ZUBaseActor* ZUHero::ValidBaseTarget() const
{
    // Filters without clearing: a target that is undetectable now stays stored and can become
    // valid again.
    ZUBaseActor* target = m_baseTarget.Get();
    return target && target->isDetectable() ? target : nullptr;
}

void ZUHero::UpdateStateIdle()
{
    // A target kept from an earlier order is taken up here, for example once a walk has ended.
    if (ValidBaseTarget())
        Transfer(STATE::DASH);
}

void ZUHero::StartStateWalk() { Trigger(TRIGGER_RUN); }

void ZUHero::UpdateStateWalk()
{
    engine::Animator* anim = m_anim.get();
    // Triggers the run again whenever the animator shows another state. This relies on the
    // animator state and the trigger sharing one name.
    if (anim && anim->current_state_name() != TRIGGER_RUN)
        anim->set_trigger(TRIGGER_RUN);
    Vector2 next;
    bool isLeft = false;
    bool isMoveLR = false;
    const bool isEnd = m_moveC.Calc_NextPos(next, isLeft, isMoveLR);
    // A step without sideways movement leaves the facing alone.
    if (isMoveLR) {
        if (isLeft)
            SetLeft();
        else
            SetRight();
    }
    SetGroundPos(next);
    // The new point is handed back to the mover as the start of its next step. The last step is
    // applied as well before the hero goes idle.
    m_moveC.Reset_CurrPos(next);
    if (isEnd) {
        Trigger(TRIGGER_IDLE);
        Transfer(STATE::IDLE);
    }
}

void ZUHero::UpdateState_Relax()
{
    // The hero stays in RELAX while this flag is set, even with a valid target.
    if (m_isRelaxForAttack)
        return;
    if (ZUBaseActor* target = ValidBaseTarget()) {
        // A target within reach is attacked at once; one further off is dashed at first.
        Transfer(IsOn_reachDetect(target) ? STATE::ATTACK : STATE::DASH);
        return;
    }
    Transfer(STATE::IDLE);
    // Without this reset, a rejected target that became detectable again would make
    // UpdateStateIdle start a dash.
    m_baseTarget.Reset();
}

// ---- Requests ---------------------------------------------------------------------------

void ZUHero::Request_Move(Vector2 pos)
{
    // Adds a voice line to MoveTo, which moves the hero silently.
    MoveTo(pos);
    if (ZUAudioRandomPlayer* voice = m_RandAudioPlayer.get())
        voice->RandomPlay();
}

void ZUHero::MoveTo(Vector2 destPt)
{
    Trigger(TRIGGER_RUN);
    Transfer(STATE::WALK);
    // The route is reset from the current position, so a new order during a walk replaces the old
    // one. m_baseTarget is not touched.
    m_moveC.ResetInfo(m_pos, destPt, Get_CurrentSpeed());
}

void ZUHero::ActTo(ZUBaseActor* target)
{
    m_baseTarget = target;
    Transfer(STATE::DASH);
}

void ZUHero::PlayAction() { Trigger(TRIGGER_RANGE); }

void ZUHero::SetGroupPos(Vector2 posGroup)
{
    if (ZUGroupAssist* group = m_groupC.get())
        group->SetPos(posGroup);
}

// ---- Lists and detections ------------------------------------------------------------------

void ZUHero::AddMinion(ZUMinion* minion)
{
    // This list is separate from the group's servants: adding a minion here gives it no place in
    // the formation.
    if (minion)
        s_all_ownActors.emplace_back(minion);
}

void ZUHero::RemoveMinion(ZUMinion* servant)
{
    std::erase_if(s_all_ownActors, [servant](const engine::Ref<ZUMinion>& m) { return m.get() == servant; });
}

std::vector<ZUMinion*> ZUHero::Get_all_owenActors() const
{
    std::vector<ZUMinion*> out;
    for (const auto& m : s_all_ownActors)
        if (ZUMinion* minion = m.get())
            out.push_back(minion);
    return out;
}

ZUGroupAssist* ZUHero::GetGroupController() const { return m_groupC.get(); }

std::vector<ZUMinion*> ZUHero::Get_servants() const
{
    const ZUGroupAssist* group = m_groupC.get();
    return group ? group->Get_Servants() : std::vector<ZUMinion*>{};
}

ZUBaseActor* ZUHero::GetDetectedGuard()
{
    ZUBaseActor* guard = m_detectedMinion.Get();
    // Reading also cleans up: a guard that is undetectable or out of reach is forgotten, so later
    // calls return null until a new one is stored. The group's idle and attack queries rely on
    // this.
    if (guard && (!guard->isDetectable() || !IsOn_reachDetect(guard))) {
        m_detectedMinion.Reset();
        guard = nullptr;
    }
    return guard;
}

ZUBaseActor* ZUHero::GetDetectedFacility()
{
    ZUBaseActor* facility = m_detectedFacility.Get();
    if (facility && (!facility->isDetectable() || !IsOn_reachDetect(facility))) {
        m_detectedFacility.Reset();
        facility = nullptr;
    }
    return facility;
}

Vector2 ZUHero::GetPos_ForSpawn() const
{
    // Each call takes four draws from the engine's generator, in the order x, y, sign of x, sign
    // of y. Each sign flips about half the time, so an x of 12 becomes -12 as often as it stays.
    // Reordering the draws changes the results for a given seed.
    engine::Random& rng = engine::rng();
    float x = rng.range_float(SPAWN_OFFSET_MIN, SPAWN_OFFSET_MAX);
    float y = rng.range_float(SPAWN_OFFSET_MIN, SPAWN_OFFSET_MAX);
    if (rng.range_float(-1.0f, 1.0f) > 0.0f)
        x = -x;
    if (rng.range_float(-1.0f, 1.0f) > 0.0f)
        y = -y;
    return m_pos + Vector2{x, y};
}

// ---- Facing ------------------------------------------------------------------------------------

bool ZUHero::IsRight() const
{
    // Without a sprite the answer is false, which a caller reads as facing left.
    const ZUHeroSprite* sprite = m_sprite.get();
    return sprite && sprite->IsRight();
}

void ZUHero::SetLeft()
{
    if (ZUHeroSprite* sprite = m_sprite.get())
        sprite->SetLeft();
}

void ZUHero::SetRight()
{
    if (ZUHeroSprite* sprite = m_sprite.get())
        sprite->SetRight();
}

// ---- Animation relays ------------------------------------------------------------------------------

void ZUHero::Run_Spawn()
{
    if (m_sound_spawn.empty())
        return;
    if (engine::AudioSource* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(m_sound_spawn);
}

void ZUHero::Run_SpawnDone() { Transfer(STATE::IDLE); }

// MAGIC_ING has an empty update and cannot end by itself, so it needs a transfer from outside such
// as this one.
void ZUHero::Run_MagicDone() { Transfer(STATE::IDLE); }

const engine::MethodTable* ZUHero::method_table() const
{
    // One table, built on the first call, serves all heroes and extends the component's own. The
    // string is the lookup key, so it must match the name that callers use.
    static const engine::MethodTable table(Component::method_table(), {{"Delay_Relax", &ZUHero::Delay_Relax}});
    return &table;
}
