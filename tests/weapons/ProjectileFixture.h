#pragma once
// Projectiles (bolts, bombs, fireballs, meteors) and weapons that land where
// they are put (rocks, carpets, rain) fired by a shooter of the own side,
// with a main camera that counts its shakes.
#include <string>

#include "WeaponFixture.h"
#include "engine/anim/Camera.h"
#include "engine/MethodTable.h"
#include "weapons/ZUCameraShake.h"

// Stands in for the battle camera's shake handler.
class ShakeCounter : public engine::Component {
public:
    int shakes = 0;
    int weakShakes = 0;
    void ShakeCamera_normal() { ++shakes; }
    void ShakeCamera_weak() { ++weakShakes; }
    const engine::MethodTable* method_table() const override
    {
        static const engine::MethodTable table(nullptr, {{"ShakeCamera_normal", &ShakeCounter::ShakeCamera_normal},
                                                         {"ShakeCamera_weak", &ShakeCounter::ShakeCamera_weak}});
        return &table;
    }
};

class ProjectileTest : public WeaponTest {
protected:
    static constexpr int BOLT = 2;
    static constexpr int BOMB = 3;
    static constexpr int FIREBALL = 8;
    static constexpr int BOLT_POISON = 9;
    static constexpr int HEAL_BOLT = 10;
    static constexpr int PUMPKIN = 13;
    static constexpr int METEO = 14;
    static constexpr int BOMBMAN = 28;
    static constexpr int METEO_STUN = 40;

    ProjectileTest()
    {
        shooter = &Make<PlainActor>("shooter", Defs::ZUALLY_TYPE::ALLIANCE, {0, 0});
        shooter->SetReach(1000.0f);
        h.build([this] {
            auto& cam = engine::create_object("MainCamera");
            cam.set_tag(engine::Camera::kMainTag);
            cam.add_component<engine::Camera>();
            camera = &cam.add_component<ShakeCounter>();
        });
    }

    void AddTemplate(int index, const std::string& text)
    {
        engine::json::Json tmpl = *engine::json::parse(text);
        h.app().resources().add(ZUWeaponMaker::TemplatePath(index), [tmpl, index](engine::GameObject* parent) {
            return ZUWeaponTemplates::Build(tmpl, parent, "test template " + std::to_string(index));
        });
    }
    template <class T>
    T* Shoot(int index, ZUBaseActor* target, Vector2 from = {0, 0}, int atk = 100, float dur = 0.0f)
    {
        return dynamic_cast<T*>(owner->Fire(host, index, target, shooter, from, atk, dur));
    }
    // Small frames until the weapon stops flying (or maxSeconds).
    void Fly(ZUWeapon* w, double dt = 0.001, double maxSeconds = 5.0)
    {
        for (double t = 0; t < maxSeconds && w->IsMoving(); t += dt)
            h.step(dt);
    }
    // A boss of the other side: a leader that carries effects.
    TestMinion& Boss(Vector2 pos)
    {
        TestMinion& boss = Minion("boss", Defs::ZUALLY_TYPE::ENEMY, pos);
        host->heroes.emplace_back(&boss);
        return boss;
    }
    PlainActor& Portal(Vector2 pos)
    {
        PlainActor& portal = Make<PlainActor>("portal", Defs::ZUALLY_TYPE::ENEMY, pos);
        host->heroes.emplace_back(&portal);
        return portal;
    }
    static bool HasEffect(const TestMinion& m, Defs::TYPE_EFFECT type)
    {
        for (ZUEffect* e : m.applier.GetEffects())
            if (e->GetEffectType() == type)
                return true;
        return false;
    }

    PlainActor* shooter = nullptr;
    ShakeCounter* camera = nullptr;
};
