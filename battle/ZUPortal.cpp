/*
 * Builds portals from registered templates and carries them from set-up to death. The factory
 * wires the parts, InitInfo adds the state machine and the actor basics, and ResetInfo gives side,
 * place and level. From then on m_currentHp links the rest: ApplyDamage lowers it, and update
 * tests it each frame and calls MakeDie.
 */
#include "battle/ZUPortal.h"

#include "battle/ZUBattleLog.h"
#include "battle/ZUStateMachine.h"
#include "data/Formula.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/Animator.h"

// The side is tested first, so kind has no effect for an ALLIANCE portal.
const char* ZUPortal::TemplatePath(Defs::ZUALLY_TYPE ally, TYPE_PORTAL kind)
{
    if (ally == Defs::ZUALLY_TYPE::ALLIANCE)
        return PATH_MY;
    if (kind == TYPE_PORTAL::BOSS_100)
        return PATH_ENEMY_BOSS100;
    if (kind == TYPE_PORTAL::BOSS_50)
        return PATH_ENEMY_BOSS50;
    return PATH_ENEMY;
}

namespace {

void AddPortalTemplate(engine::ResourceRegistry& registry, const char* path, const char* sprite)
{
    // The factory runs later, on each instantiation, and holds only the sprite pointer, so the
    // text must outlive the registry entry; string literals do.
    registry.add(path, [sprite](engine::GameObject* parent) {
        auto& root = engine::create_object("Portal", parent);
        // The picture sits on a child object so that SetHead can mirror it without mirroring the
        // root and the HP bar position.
        auto& body = engine::create_object("sprite", &root);
        auto& renderer = body.add_component<engine::SpriteRenderer>();
        renderer.set_sprite(sprite);
        renderer.set_size({120.0f, 140.0f});
        body.add_component<engine::Animator>();
        root.add_component<engine::AudioSource>();
        root.add_component<ZUPortal>().SetTemplateParts(&body, "sound/portal_die");
        return &root;
    });
}

} // namespace

void ZUPortal::RegisterTemplates(engine::ResourceRegistry& registry)
{
    // Only the two plain paths are added here; ZUPortalBoss::RegisterTemplates adds the two boss
    // paths.
    AddPortalTemplate(registry, PATH_MY, "ingame/portal_my");
    AddPortalTemplate(registry, PATH_ENEMY, "ingame/portal_enemy");
}

void ZUPortal::SetTemplateParts(engine::GameObject* spriteTransform, std::string soundDie)
{
    m_spriteTransform = spriteTransform;
    m_sound_die = std::move(soundDie);
}

void ZUPortal::InitInfo()
{
    // A machine that already exists is kept. This makes a repeated call harmless to it and lets
    // ZUPortalBoss install its own states before calling this method.
    if (!m_sm) {
        auto& sm = engine::create_object("sm", &game_object()).add_component<ZUStateMachine>();
        sm.AddState(static_cast<int>(STATE::IDLE), [] {}, nullptr, nullptr);
        sm.AddState(static_cast<int>(STATE::ATTACK), nullptr, nullptr, nullptr);
        sm.AddState(static_cast<int>(STATE::RELAX), nullptr, nullptr, nullptr);
        sm.AddState(static_cast<int>(STATE::DIE), [] {}, nullptr, nullptr);
        m_sm = &sm;
    }
    InitActorInfo();
    m_boxHeight = BOX_HEIGHT;
    m_radiusSelf = RADIUS_SELF;
    // Only the height is replaced; x and z stay as the bar's object has them.
    if (DisplayBar* bar = GetDisplayBar())
        m_posHpBar = {bar->game_object().local_position().x, HP_BAR_Y, bar->game_object().local_position().z};
    m_audioSource = game_object().get<engine::AudioSource>();
}

void ZUPortal::ResetInfo(Defs::ZUALLY_TYPE ally, int lev, Vector2 posSpawn)
{
    // The side must be set before the base reset at the end, which reads it to colour the bar.
    SetAllyIndex(ally);
    SetGroundPos(posSpawn);
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(STATE::IDLE));
    // Targets from an earlier use are dropped, so the portal starts with none.
    m_targetDetected.Reset();
    m_hubo_target.Reset();
    m_target.Reset();
    SetLevelStats(LevelSpec(lev));
    // The bar's colour follows the side (the base reset colours it).
    ZUBaseActor::ResetInfo();
}

// Virtual, so a derived portal can supply other statistics while ResetInfo stays the same.
SpecMinion ZUPortal::LevelSpec(int lev) const { return Formula::GetPortalSpec(lev); }

void ZUPortal::SetHead(bool isLeft)
{
    m_isLeft = isLeft;
    // A scale of -1 on x mirrors the sprite; facing right is the unmirrored picture.
    if (engine::GameObject* sprite = m_spriteTransform.get())
        sprite->set_local_scale({isLeft ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void ZUPortal::TransiteSpawn()
{
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(STATE::IDLE));
}

// -1 means there is no state machine, which no STATE value uses.
int ZUPortal::GetState() const
{
    const ZUStateMachine* sm = m_sm.get();
    return sm ? sm->GetState() : -1;
}

void ZUPortal::update()
{
    if (!m_isAlive)
        return;
    ZUBase::update();
    if (ZUStateMachine* sm = m_sm.get())
        sm->UpdateState();
    // Death is decided here and not in ApplyDamage, so several hits within one frame lead to a
    // single MakeDie, and the base and state updates of that frame still run first.
    if (m_currentHp.GetDouble() <= 0.0)
        MakeDie();
}

void ZUPortal::ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool /*isMagic*/)
{
    if (!m_isAlive)
        return;
    // atkF and atkJ together form one ZUDouble amount; it is subtracted in full, whatever the kind
    // of attack.
    ZUDouble damage(atkF, atkJ);
    m_currentHp.Sub(damage);
    m_under_attacker = attacker;
    Display_UnderAttack();
    ApplyHP();
    // Logged after the subtraction, so the entry holds the damage and the hit points that remain.
    if (ZUBattleLog* log = BattleLog())
        log->Add(ZUBattleLog::Kind::DAMAGE, this, attacker, damage.GetDouble(), m_currentHp.GetDouble());
    ApplyTarget(attacker);
}

void ZUPortal::ApplyHP()
{
    if (DisplayBar* bar = GetDisplayBar())
        bar->SetHP(static_cast<float>(m_currentHp.GetHigh2Unit(m_firstUnitIndex)));
}

void ZUPortal::MakeDie()
{
    // Sound, animation and state machine are each optional; RealDie runs even when all of them are
    // absent.
    if (engine::AudioSource* audio = m_audioSource.get())
        audio->play_one_shot(m_sound_die);
    if (engine::GameObject* sprite = m_spriteTransform.get())
        if (auto* anim = sprite->get<engine::Animator>())
            anim->set_trigger("die");
    if (ZUStateMachine* sm = m_sm.get())
        sm->TransferState(static_cast<int>(STATE::DIE));
    RealDie(1.0f);
}
