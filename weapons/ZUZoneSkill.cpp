/*
 * Runs a ground zone on two clocks: one for its age, which triggers the attack and the end, and
 * one for the gap between shot visuals. InitInfo builds the mark and a pool of shots, ResetInfo
 * places the mark, and UpdateZone does the work each tick. The damage or other effects come from
 * abilities started in ApplyAttack according to Rule(), while the shots are visuals drawn from the
 * pool. Delay_bolt gathers the shots before the zone itself goes back.
 */
#include "weapons/ZUZoneSkill.h"

#include "battle/ZUZOrderController.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "weapons/ZUAbility.h"

// Used when a class does not override Rule(); derived zones return their own row and share the
// rest of the code.
const ZUZoneRule ZUZoneSkill::RULE = {
    .followsAttacker = false,
    .isAttackRadius = false,
    .needsMinionAttacker = false,
    .needsMinionTarget = true,
    .effects = {{{Defs::TYPE_EFFECT::DAMAGE, true}}},
};

const engine::MethodTable* ZUZoneSkill::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"Delay_bolt", &ZUZoneSkill::Delay_bolt}});
    return &table;
}

// Must be called before InitInfo, which instantiates both templates by these names.
void ZUZoneSkill::SetTemplates(std::string zone, std::string shot, float radiusZone)
{
    _zone = std::move(zone);
    _shot = std::move(shot);
    _radiusZone = radiusZone;
}

void ZUZoneSkill::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    // At the origin for good, so the children's local positions are world ones.
    game_object().set_world_position({0.0f, 0.0f, 0.0f});
    engine::ResourceRegistry& resources = engine::app().resources();
    if (engine::GameObject* go = resources.instantiate(_zone, &game_object())) {
        m_zone = go->get<ZUMageShot>();
        go->set_local_position({0.0f, 0.0f, 0.0f});
        go->set_active(false);
    }
    m_rangePool.Clear();
    m_allShots.clear();
    for (int i = 0; i < SHOT_COUNT; ++i) {
        engine::GameObject* go = resources.instantiate(_shot, &game_object());
        ZUMageShot* shot = go ? go->get<ZUMageShot>() : nullptr;
        if (!shot)
            continue;
        // The zone is passed as the shot's owner, so a finished shot comes back through
        // TrashRange.
        shot->Init(this, m_gc.get());
        m_rangePool.AddItemsToPool(go, shot);
        m_allShots.emplace_back(shot);
    }
}

std::vector<ZUMageShot*> ZUZoneSkill::GetAllShots() const
{
    std::vector<ZUMageShot*> out;
    for (const auto& ref : m_allShots)
        if (ZUMageShot* s = ref.get())
            out.push_back(s);
    return out;
}

void ZUZoneSkill::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play();
    ZUWeapon::ResetInfo(target, attacker, posStart);
    const ZUBaseActor* centre = Rule().followsAttacker ? attacker : target;
    // If the actor to centre on is missing, the zone lies at the start position.
    m_posTarget = centre ? centre->GetPos() : posStart;
    if (ZUMageShot* mark = m_zone.get())
        mark->game_object().set_active(true);
    PlaceMark(m_posTarget);
    _elapsedTime = 0.0f;
    _isAttacked = false;
}

Vector2 ZUZoneSkill::CurrentCentre() const
{
    if (Rule().followsAttacker)
        if (const ZUBaseActor* attacker = m_attacker.Get())
            return attacker->GetPos();
    // m_posTarget is written only at firing, so when a followed attacker disappears the centre
    // goes back to where the attacker stood then.
    return m_posTarget;
}

void ZUZoneSkill::PlaceMark(Vector2 p)
{
    if (ZUMageShot* mark = m_zone.get())
        mark->game_object().set_world_position({p.x, p.y, ZUZOrderController::GetZOrderForUnder(p)});
}

void ZUZoneSkill::update()
{
    ZUWeapon::update();
    if (m_isMoving)
        UpdateZone();
}

void ZUZoneSkill::UpdateZone()
{
    const bool follows = Rule().followsAttacker;
    const Vector2 p = CurrentCentre();
    if (follows)
        PlaceMark(p);
    const float dt = engine::delta_time();
    _elapsedTime += dt;
    _elapsedShotTime += dt;
    // The attack is checked before the end, so a long tick cannot skip it: with a duration of 0.35
    // s, a tick from 0.28 to 0.38 s first attacks and then ends the zone.
    if (!_isAttacked && _elapsedTime > _delayAttack) {
        ApplyAttack();
        _isAttacked = true;
    }
    if (m_duration < _elapsedTime) {
        ToExplosion();
        // Stops further calls from update, so the return timer is started once.
        m_isMoving = false;
        return;
    }
    // The tick that crosses the interval shows at most one shot. With 0.016 s ticks that is the
    // seventh (0.112 > 0.1), and the excess is dropped by the reset to zero.
    if (_elapsedShotTime <= intervalShot)
        return;
    if (ZUMageShot* shot = m_rangePool.ReuseItem()) {
        Vector2 at;
        // Shots scatter over a box, flattened in y. Around a moving attacker its size is fixed at
        // 80 by 50 either way; otherwise it follows the radius, so 100 gives 100 in x and 70 in y.
        if (follows) {
            at = {p.x + static_cast<float>(engine::rng().range_int(-80, 80)),
                  p.y + static_cast<float>(engine::rng().range_int(-50, 50))};
        } else {
            const float r = _radiusZone;
            at = {m_posTarget.x + engine::rng().range_float(-r, r),
                  m_posTarget.y + engine::rng().range_float(-0.7f * r, 0.7f * r)};
        }
        shot->game_object().set_active(true);
        shot->game_object().set_world_position({at.x, at.y, ZUZOrderController::GetZOrderForGroundObject(at)});
        shot->Shot();
    }
    // Reset even when no shot was free, so the next try waits a full interval.
    _elapsedShotTime = 0.0f;
}

void ZUZoneSkill::ApplyAttack()
{
    const ZUZoneRule& rule = Rule();
    IWeaponHost* gc = m_gc.get();
    ZUBaseActor* attacker = m_attacker.Get();
    ZUBaseActor* target = m_target.Get();
    // Both actors must still exist, even for a zone that follows only the attacker. UpdateZone
    // marks the attack as done either way, so it is not tried again.
    if (!gc || !attacker || !target)
        return;
    const bool attackerIsMinion = ZUAbility::AsEffectable(attacker) != nullptr;
    if (rule.needsMinionAttacker && !attackerIsMinion)
        return;
    if (rule.needsMinionTarget && !ZUAbility::AsEffectable(target))
        return;
    float radius = _radiusZone;
    // Only the radius is taken from the attack circle; the centre stays the one the rule chose.
    if (rule.isAttackRadius) {
        Vector2 attackPos;
        if (!attackerIsMinion || !gc->GetAttackCircle(attacker, attackPos, radius))
            return;
    }
    ZUBaseActor* follow = rule.followsAttacker ? attacker : target;
    // Each used slot takes its own ability, and one that gets none does not hold back the other.
    // For the freeze and damage rule this makes a freeze with 0/0 and damage with the weapon's
    // attack values.
    for (const ZUZoneRule::Effect& effect : rule.effects) {
        if (effect.type == Defs::TYPE_EFFECT::NONE)
            continue;
        ZUAbility* ability = gc->ReuseAbility();
        if (!ability)
            continue;
        const ZUEffectData data = effect.isAttackValue
                                      ? ZUEffectData(effect.type, m_value.m_atkF, m_value.m_atkJ, EFFECT_DURATION)
                                      : ZUEffectData(effect.type, 0, 0, EFFECT_DURATION);
        ability->Reset_Ability(gc, attacker, gc->GetAbilityId(), data);
        ability->RunAbility_Area(follow, rule.followsAttacker, m_posTarget, radius, m_duration);
    }
}

void ZUZoneSkill::ToExplosion()
{
    // The delay leaves the last shots time to show; without a host there is no timer, so the
    // cleanup runs at once.
    if (IWeaponHost* gc = m_gc.get())
        gc->Start_Timer(&game_object(), "Delay_bolt", RETURN_DELAY);
    else
        Delay_bolt();
}

void ZUZoneSkill::Delay_bolt()
{
    IWeaponHost* gc = m_gc.get();
    for (ZUMageShot* shot : GetAllShots()) {
        // The shot's own return timer must be stopped before the shot is pooled, or it could run
        // out during a later use and take the shot back early.
        if (gc)
            gc->Stop_Timer(&shot->game_object(), "DelayTrash");
        TrashRange(shot);
    }
    // The zone returns last, with its shots already collected for the next firing.
    Trash();
}

void ZUZoneSkill::TrashRange(ZUMageShot* shot)
{
    // A shot whose own time ran out in the same tick as the zone's is back already.
    if (!shot || !shot->game_object().active_self())
        return;
    m_rangePool.TrashItem(&shot->game_object(), shot);
}
