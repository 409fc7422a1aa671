#pragma once
// ZUBarricade: a breakable obstacle of 100 hit points with no attack and no
// defence. It is inert until InitBarricadeInfo; at its first frame step at 0
// hit points it dies, plays its sound and "DIE", and its set makes the
// others fall with it.
#include <string>

#include "battle/ZUBaseActor.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

class ZUBarricadeSet;

namespace engine {
class Animator;
}

class ZUBarricade : public ZUBaseActor {
public:
    static constexpr int HP = 100;
    static constexpr float TRASH_DURATION = 0.5f;

    void SetTemplateSound(std::string sound) { m_sound_destroy = std::move(sound); }
    void InitBarricadeInfo(IActorHost* gc, ZUBarricadeSet* barricadeSet, Defs::ZUALLY_TYPE allyIndex);
    void MakeDie();
    // Called by name by the set: down to 0 hit points, dead at the next step.
    void DieSelf();
    bool IsInited() const { return _init; }

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void update() override;

private:
    bool _init = false;
    engine::Ref<ZUBarricadeSet> m_barricadeSet;
    engine::Ref<engine::Animator> m_anim;
    std::string m_sound_destroy = "sound/barricade_destroy";
};
