#pragma once
// Arrows fired by a shooter of the own side at enemies, with templates made
// in the test for the cases the content does not hold.
#include <string>

#include "WeaponFixture.h"
#include "weapons/ZUArrow.h"

class ArrowTest : public WeaponTest {
protected:
    static constexpr int ARROW = 1;
    static constexpr int POISON = 6;
    static constexpr int STUN = 7;

    ArrowTest()
    {
        shooter = &Make<PlainActor>("shooter", Defs::ZUALLY_TYPE::ALLIANCE, {0, 0});
        shooter->SetReach(1000.0f);
    }

    // A template "skill/skill_{index}" from JSON text.
    void AddTemplate(int index, const std::string& text)
    {
        engine::json::Json tmpl = *engine::json::parse(text);
        h.app().resources().add(ZUWeaponMaker::TemplatePath(index), [tmpl, index](engine::GameObject* parent) {
            return ZUWeaponTemplates::Build(tmpl, parent, "test template " + std::to_string(index));
        });
    }
    // Arc heights of the next `count` arrows made: 60 + draw.
    void FixHeights(int count, float draw = 0.0f)
    {
        for (int i = 0; i < count; ++i)
            engine::rng().queue_float(draw);
    }
    ZUArrow* Shoot(int index, ZUBaseActor* target, Vector2 from = {0, 0}, int atk = 100)
    {
        return dynamic_cast<ZUArrow*>(owner->Fire(host, index, target, shooter, from, atk));
    }
    // Steps in small frames until the arrow stops flying (or maxSeconds).
    void Fly(ZUArrow* arrow, double dt = 0.001, double maxSeconds = 3.0)
    {
        for (double t = 0; t < maxSeconds && arrow->IsMoving(); t += dt)
            h.step(dt);
    }

    PlainActor* shooter = nullptr;
};
