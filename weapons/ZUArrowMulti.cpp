/*
 * Runs a volley as the owner of its own small pool of arrows. InitInfo builds the arrows with this
 * object as their trasher, ResetInfo launches the free ones and lists them in m_out, and
 * TrashRangeWeapon takes each back into the pool. An empty m_out is the sign that the volley
 * itself can be trashed, so an arrow must be listed before it is launched.
 */
#include "weapons/ZUArrowMulti.h"

#include <algorithm>
#include <string>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "weapons/ZUArrow.h"

const engine::MethodTable* ZUArrowMulti::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"DelayFinished", &ZUArrowMulti::DelayFinished}});
    return &table;
}

void ZUArrowMulti::InitInfo(int index, IWeapon* trasher)
{
    ZUWeapon::InitInfo(index, trasher);
    game_object().set_world_position({0.0f, 0.0f, 0.0f});
    m_rangePool.Clear();
    m_allShots.clear();
    m_out.clear();
    const std::string path = "skill/skill_" + std::to_string(SUB_ARROW_TEMPLATE_INDEX);
    for (int i = 0; i < SUB_ARROW_COUNT; ++i) {
        engine::GameObject* go = engine::app().resources().instantiate(path, &game_object());
        ZUArrow* arrow = go ? go->get<ZUArrow>() : nullptr;
        if (!arrow)
            continue;
        // The host is set before InitInfo so that the arrow has it from the start; a template that
        // could not be made is skipped, leaving a smaller volley.
        arrow->SetHost(m_gc.get());
        arrow->InitInfo(SUB_ARROW_INDEX, this);
        m_rangePool.AddItemsToPool(go, arrow);
        m_allShots.emplace_back(arrow);
    }
}

ZUBaseActor* ZUArrowMulti::ChooseTarget(ZUBaseActor* target, ZUBaseActor* /*attacker*/) { return target; }

std::vector<ZUWeapon*> ZUArrowMulti::GetAllShots() const
{
    std::vector<ZUWeapon*> out;
    for (const auto& ref : m_allShots)
        if (ZUWeapon* shot = ref.get())
            out.push_back(shot);
    return out;
}

bool ZUArrowMulti::IsOut(const ZUWeapon* shot) const
{
    return std::any_of(m_out.begin(), m_out.end(), [shot](const engine::Ref<ZUWeapon>& r) { return r.get() == shot; });
}

void ZUArrowMulti::ResetInfo(ZUBaseActor* target, ZUBaseActor* attacker, Vector2 posStart)
{
    // The volley itself does not fly.
    m_attacker = attacker;
    m_target = target;
    ZUWeapon* a = m_rangePool.ReuseItem();
    ZUWeapon* b = m_rangePool.ReuseItem();
    // The cast also yields null when the pool had no second arrow, and the loop below skips a null
    // shot.
    if (auto* high = dynamic_cast<ZUArrow*>(b))
        high->SetBaseHeight(SECOND_BASE_HEIGHT);
    ZUBaseActor* aim = ChooseTarget(target, attacker);
    for (ZUWeapon* shot : {a, b}) {
        if (!shot)
            continue;
        shot->game_object().set_active(true);
        // Counted before the launch: an arrow without a target comes back at once.
        m_out.emplace_back(shot);
        // Each arrow carries the volley's whole attack, not half of it.
        shot->SetAtk(m_value.m_atkF, m_value.m_atkJ, 0.0f);
        shot->ResetInfo(aim, attacker, posStart);
    }
    if (m_out.empty())
        Trash();
}

void ZUArrowMulti::TrashRangeWeapon(ZUWeapon* range)
{
    if (!range || !IsOut(range))
        return; // not one of ours in flight: a second return is ignored
    // Entries whose arrow no longer exists go too; otherwise they would keep m_out filled and the
    // volley out.
    std::erase_if(m_out, [range](const engine::Ref<ZUWeapon>& r) { return r.get() == range || !r.get(); });
    m_rangePool.TrashItem(&range->game_object(), range);
    if (m_out.empty())
        Trash();
}

// Reachable by name through the method table; does nothing while an arrow is still out.
void ZUArrowMulti::DelayFinished()
{
    if (m_out.empty())
        Trash();
}
