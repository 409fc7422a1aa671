#pragma once
// ZUPortal: the leader of a side in stage and PVP battles. It does not fight:
// it has hit points (twice the level base value), takes damage without any
// defence (physical and magic alike), shows its HP bar and dies at its first
// frame step after its hit points reach 0. Its death decides the battle
// (the battle controller tests it every frame).
//
// Life: InitInfo once after the template is made, ResetInfo at the battle's
// set-up, then IDLE until MakeDie (DIE); a dead portal stays in the battle's
// tree until the battle is rebuilt.
#include <string>

#include "battle/ZUBaseActor.h"
#include "data/Formula.h"
#include "engine/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

class ZUPortal : public ZUBaseActor {
public:
    enum class STATE : int { IDLE = 0, ATTACK = 1, RELAX = 2, DIE = 3, MAX = 4 };
    enum class TYPE_PORTAL : int { NORMAL = 0, BOSS_50 = 1, BOSS_100 = 2, MAX = 3 };

    static constexpr float RADIUS_SELF = 60.0f;
    static constexpr float BOX_HEIGHT = 25.0f;
    static constexpr float HP_BAR_Y = 145.0f;

    // Template resources by side and kind.
    static constexpr const char* PATH_MY = "ingame/PortalMy";
    static constexpr const char* PATH_ENEMY = "ingame/PortalEnemy";
    static constexpr const char* PATH_ENEMY_BOSS50 = "ingame/PortalEnemyBoss50";
    static constexpr const char* PATH_ENEMY_BOSS100 = "ingame/PortalEnemyBoss100";
    static const char* TemplatePath(Defs::ZUALLY_TYPE ally, TYPE_PORTAL kind);
    // The plain portal templates (a sprite, an audio source, the portal).
    static void RegisterTemplates(engine::ResourceRegistry& registry);

    virtual void InitInfo();
    virtual void ResetInfo(Defs::ZUALLY_TYPE ally, int lev, Vector2 posSpawn);
    virtual void SetHead(bool isLeft);
    virtual void MakeDie();
    void TransiteSpawn();

    void ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic) override;
    void ApplyHP();

    bool IsLeft() const { return m_isLeft; }
    int GetState() const;

    // Template-set parts.
    void SetTemplateParts(engine::GameObject* spriteTransform, std::string soundDie);

protected:
    void update() override;
    // The statistics of a portal of that level.
    virtual SpecMinion LevelSpec(int lev) const;

    engine::Ref<engine::GameObject> m_spriteTransform;
    std::string m_sound_die;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_isLeft = false;
};
