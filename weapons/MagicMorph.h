#pragma once
// MagicMorph: turns the caster's strongest enemy minion into a sheep for a
// while. The bolt strikes (Ta); the minion is put aside, out of the battle,
// and a sheep of its side takes its place; after Tm the minion comes back
// where the sheep stands and the sheep goes. A sheep killed meanwhile kills
// the minion for good.
//
//   inactive -> bolt (Run) -> morphed (Ta) -> restoring (Tm) -> inactive (Tm + Ta)
//
// Its delays run on the battle's timers, so a rebuild ends them.
#include <string>

#include "battle/ZULifeRef.h"
#include "engine/Handle.h"
#include "weapons/ZUMagicSpell.h"

namespace engine {
class Animator;
class AudioSource;
}

class MagicMorph : public ZUMagicSpell {
public:
    static constexpr int SHEEP_INDEX = 107;
    static constexpr int SHEEP_RANK = 1;
    static constexpr const char* TRIGGER_BOLT = "bolt";
    // Where a morphed minion waits, by the caster's side.
    static constexpr float AWAY = 30000.0f;

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;

    void Delay_Morph();
    void Done_Morph();
    void Delay_Morph_Done();
    void Finish_Morph();

    // Template values.
    float m_timeMorphAnimation = 0.6f;
    float m_timeMorphing = 10.0f;
    std::string m_sound_sheep = "magic_sheep";
    std::string m_sound_shot = "magic_morph";

    ZUBaseActor* GetTarget() const { return m_minionTarget.Get(); }
    ZUBaseActor* GetSheep() const { return m_sheep.Get(); }
    bool IsMoving() const { return _isMoving; }
    bool IsTrackSheep() const { return _isTrackSheep; }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;

private:
    void Fire();
    void FollowAtBulletDepth(const ZUBaseActor* actor);
    void PlaySound(const std::string& clip);

    ZUActorRef _attacker;
    ZUActorRef m_minionTarget;
    ZUActorRef m_sheep;
    engine::Ref<engine::Animator> m_anim;
    bool _isMoving = false;
    bool _isTrackSheep = false;
};
