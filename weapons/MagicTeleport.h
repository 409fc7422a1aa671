#pragma once
// MagicTeleport: opens a portal in front of the caster's most advanced enemy
// for p0 tenths of a second; every 0.3 s the first enemy minion inside its
// circle is sent away, and after a second it comes back at its own side's
// start and walks its path again. Five hit effects are made once and
// reused; a step that finds none free sends nobody.
//
//   inactive -> waiting (0.1 s) -> open, one minion per 0.3 s (p0 x 0.1 s)
//   -> closed while the last return (1 s) -> inactive (5 s after closing)
//
// Its delays run on the battle's timers, so a rebuild ends them.
#include <string>
#include <vector>

#include "battle/ZULifeRef.h"
#include "data/Vector2.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "weapons/ZUMagicSpell.h"

class MagicTeleport : public ZUMagicSpell {
public:
    static constexpr float TIME_FREEZE_AFTER_TELEPORT = 1.0f;
    static constexpr const char* PORTAL_PATH = "hit_effect/teleport";
    static constexpr const char* HIT_PATH = "hit_effect/hit_teleport";
    static constexpr int NUM_EFFECTS = 5;
    static constexpr float DELAY_REAL_RUN = 0.1f;
    static constexpr float INTERVAL = 0.3f;
    static constexpr float EFFECT_TIME = 0.7f;
    static constexpr float FINISH_AFTER_STOP = 1.0f + 4.0f;
    static constexpr float AWAY = 30000.0f;

    void InitInfo() override;
    void Run(ZUBaseActor* attacker, int param0, int param1, int param2) override;

    void RealRun();
    void StopTeleport();
    void FinishTeleport();
    void TrashEffect(const engine::Value& effect);
    void UnfreezeMinion(const engine::Value& minion);

    // Template values.
    float m_radius_effect = 180.0f;
    std::string m_sound_teleportEffect = "magic_teleport_hit";
    std::string m_sound_teleport = "magic_teleport";

    bool IsMagicing() const { return _isMagicing; }
    Vector2 GetPortalPos() const { return _posTeleport; }
    engine::GameObject* GetPortal() const { return _teleportGO.get(); }
    size_t GetFreeEffectCount() const { return m_effectList.size(); }

    const engine::MethodTable* method_table() const override;

protected:
    void update() override;

private:
    void TeleportStep();
    void PlaySound(const std::string& clip);

    std::vector<engine::Ref<engine::GameObject>> m_effectList;
    bool _isMagicing = false;
    ZUActorRef _attacker;
    Vector2 _posTeleport;
    engine::Ref<engine::GameObject> _teleportGO;
    float _elapse = 0.0f;
    float _duration = 0.0f;
};
