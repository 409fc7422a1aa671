#include "economy/JumpAndGo.h"

#include <cmath>
#include <numbers>

#include "battle/DraggableCamera.h"
#include "battle/ZUZOrderController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/anim/SpriteRenderer.h"

namespace {

struct BarEntry {
    TOKEN token;
    float share;
};
constexpr BarEntry BAR[] = {
    {TOKEN::GOLD, 0.28f},        {TOKEN::MEDAL, 0.03f},       {TOKEN::DIAMOND, -0.47f},
    {TOKEN::HONOR, -0.22f},      {TOKEN::MATERIAL_0, -0.28f}, {TOKEN::MATERIAL_1, -0.11f},
    {TOKEN::MATERIAL_2, 0.05f},  {TOKEN::MATERIAL_3, 0.18f},  {TOKEN::MATERIAL_4, 0.38f},
};

void Place(engine::GameObject& obj, Vector2 p, float z) { obj.set_world_position({p.x, p.y, z}); }

} // namespace

void JumpAndGo::RegisterTemplate(engine::ResourceRegistry& registry)
{
    registry.add(PATH, [](engine::GameObject* parent) {
        auto& root = engine::create_object("tokenJump", parent);
        root.add_component<engine::SpriteRenderer>().set_size({28.0f, 28.0f});
        root.add_component<engine::Animator>();
        root.add_component<JumpAndGo>();
        return &root;
    });
}

bool JumpAndGo::BarShare(TOKEN token, float& share)
{
    for (const BarEntry& e : BAR)
        if (e.token == token) {
            share = e.share;
            return true;
        }
    return false;
}

void JumpAndGo::Init(Vector2 pos, JumpAndGoPool* pool)
{
    _parentStack = pool;
    Place(game_object(), pos, ZUZOrderController::GetZOrderForFX(pos));
}

void JumpAndGo::Reset(TOKEN token, Vector2 pos)
{
    _token = token;
    if (auto* sr = game_object().get<engine::SpriteRenderer>())
        sr->set_sprite("icon/token_" + std::to_string(static_cast<int>(token)));
    Place(game_object(), pos, ZUZOrderController::GetZOrderForFX(pos));
    game_object().set_active(true);
    start_task(Run());
}

Vector2 JumpAndGo::FlightTarget() const
{
    const DraggableCamera* cam = engine::find_first<DraggableCamera>();
    const engine::Camera* lens = cam ? cam->game_object().get<engine::Camera>() : nullptr;
    const engine::GameObject* slot = _barSlot.get();
    if (lens && slot && slot->active_in_hierarchy()) {
        const engine::Vec2 at = lens->screen_to_world(engine::RectLayout::screen_rect(*slot).centre());
        return Vector2(at.x, at.y);
    }
    const float w = cam ? static_cast<float>(cam->GetTargetWidth()) : 0.0f;
    const float h = cam ? static_cast<float>(cam->GetTargetHeight()) : 0.0f;
    const engine::Vec3 c = cam ? cam->game_object().world_position() : engine::Vec3{};
    float share = 0.0f;
    const float x = BarShare(_token, share) ? c.x + w * share : 0.0f;
    return Vector2(x, c.y - 0.5f * h - BAR_DROP);
}

engine::Task JumpAndGo::Run()
{
    engine::GameObject& obj = game_object();
    co_await engine::wait_seconds(0.1);
    engine::Random& rng = engine::rng();
    const float height = static_cast<float>(BASE_JUMP_HEIGHT + rng.range_int(-40, 40));
    const float width = rng.range_float(-BASE_JUMP_WIDTH, BASE_JUMP_WIDTH);
    const engine::Vec3 start = obj.world_position();
    obj.set_local_rotation(-static_cast<float>(rng.range_int(-360, 360)));
    if (auto* anim = obj.get<engine::Animator>())
        anim->set_trigger(_token == TOKEN::GOLD ? "rot" : "idle");

    float timer = 0.0f;
    while (timer <= jumpTime) {
        const float t = timer / jumpTime;
        obj.set_world_position({start.x + width * t, start.y + height * std::sin(std::numbers::pi_v<float> * t), start.z});
        if (_token == TOKEN::GOLD)
            obj.set_local_rotation(0.0f);
        co_await engine::next_frame();
        timer += engine::delta_time();
    }
    timer = 0.0f;
    while (timer <= stopTime) {
        co_await engine::next_frame();
        timer += engine::delta_time();
    }
    timer = 0.0f;
    while (timer <= goTime) {
        const engine::Vec3 p = obj.world_position();
        const Vector2 target = FlightTarget();
        const float k = 0.5f * timer;
        obj.set_world_position({p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, p.z});
        co_await engine::next_frame();
        timer += engine::delta_time();
    }
    if (_parentStack)
        _parentStack->push_back(engine::Ref<JumpAndGo>(this));
    obj.set_active(false);
}
