#pragma once
// ZUHero: a leader that walks the map's paths when asked to move, turns to a
// target when given one, and keeps a group of servant minions around it
// through its group assist (ZUGroupAssist, made by InitHeroInfo under the
// battle root). The battles of this game are led by portals; a set-up that
// uses heroes creates one, fills its lists, sets what it detects and
// advances the group assist itself.
//
// Template: a child with a ZUHeroSprite (its x scale is the facing) and an
// animator on that child ("run", "idle", "DIE", "RANGE" triggers; animation
// events call the sprite's relays), optionally a ZUAudioRandomPlayer (voice
// clips) and an audio source (the spawn sound) on the hero's object.
//
// Life: inert until InitHeroInfo (then NONE), IDLE after ResetHeroInfo; WALK
// on a move request until the path's end, DASH on a target request or when a
// target is valid in IDLE; dead after MakeDie. MAGIC_ING, DASH and ATTACK have
// no behaviour of their own. Nothing happens while the battle is not
// fighting.
#include <string>
#include <vector>

#include "battle/ZUBaseActor.h"
#include "battle/ZUMovePath.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
}
class PathController;
class ZUAudioRandomPlayer;
class ZUGameController;
class ZUGroupAssist;
class ZUHeroSprite;
class ZUMinion;
struct ZUMinionData;

class ZUHero : public ZUBaseActor {
public:
    enum class STATE : int { NONE = 0, IDLE = 1, WALK = 2, MAGIC_ING = 3, DASH = 4, ATTACK = 5, RELAX = 6, MAX = 7 };

    static constexpr const char* GROUP_NAME_PREFIX = "GroupAssist_";
    static constexpr int HIT_POINTS = 100;
    static constexpr float SPAWN_OFFSET_MIN = 20.0f;
    static constexpr float SPAWN_OFFSET_MAX = 100.0f;
    static constexpr float DIE_TRASH_DURATION = 1.0f;
    static constexpr const char* TRIGGER_RUN = "run";
    static constexpr const char* TRIGGER_IDLE = "idle";
    static constexpr const char* TRIGGER_DIE = "DIE";
    static constexpr const char* TRIGGER_RANGE = "RANGE";

    // ---- Set-up --------------------------------------------------------------
    // Once: name, side, its group assist, its states (NONE), its path mover
    // on pathC, statistics and 100 hit points.
    void InitHeroInfo(const std::string& name, Defs::ZUALLY_TYPE allyIndex, PathController* pathC);
    // Each battle: a new life, a cyan HP bar, IDLE; an enemy hero faces left.
    void ResetHeroInfo();
    void MakeDie();

    // ---- Requests --------------------------------------------------------------
    // Walks to pos along the paths and says one of its voice clips.
    void Request_Move(Vector2 pos);
    void MoveTo(Vector2 destPt);
    void Request_Target(ZUBaseActor* target) { ActTo(target); }
    void ActTo(ZUBaseActor* target);
    void PlayAction();
    void SetGroupPos(Vector2 posGroup);
    void Spawn(const ZUMinionData& /*mbi*/) {}

    // ---- What the set-up fills ---------------------------------------------------
    void AddMinion(ZUMinion* minion);
    void RemoveMinion(ZUMinion* servant);
    void SetDetectedGuard(ZUBaseActor* guard) { m_detectedMinion = guard; }
    void SetDetectedFacility(ZUBaseActor* facility) { m_detectedFacility = facility; }
    void SetRelaxForAttack(bool isRelax) { m_isRelaxForAttack = isRelax; }
    void SetSpawnSound(std::string clip) { m_sound_spawn = std::move(clip); }

    // ---- Queries --------------------------------------------------------------
    // The detected enemy guard (facility) while it is detectable and within
    // detection reach; otherwise it is dropped and none is returned.
    ZUBaseActor* GetDetectedGuard();
    ZUBaseActor* GetDetectedFacility();
    // A point 20 to 100 away from the hero on each axis, on a random side
    // of each: draws x, y, then the sign of x, then the sign of y.
    Vector2 GetPos_ForSpawn() const;
    std::string GetName() const override { return m_name; }
    ZUGroupAssist* GetGroupController() const;
    std::vector<ZUMinion*> Get_servants() const;
    std::vector<ZUMinion*> Get_all_owenActors() const;
    int GetNum_allActors() const { return static_cast<int>(Get_all_owenActors().size()); }
    bool IsMagicing() const { return GetState() == static_cast<int>(STATE::MAGIC_ING); }
    int GetState() const;
    float GetDistance_ToDestination() const override { return m_distance_toDestination; }
    ZUBaseActor* GetBaseTarget() const { return m_baseTarget.Get(); }
    bool IsInited() const { return _init; }
    bool IsRight() const;
    void SetLeft();
    void SetRight();

    // ---- Animation relays (through ZUHeroSprite) -----------------------------------
    void Run_Spawn();
    void Run_SpawnDone();
    void Run_MagicDone();
    void Run_Action() {}
    void Run_ActionDone() {}
    void Run_DieDone() {}
    // Timer call: the hold in RELAX ends.
    void Delay_Relax() { m_isRelaxForAttack = false; }

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void update() override;

private:
    void Trigger(const char* name);
    void Transfer(STATE state);
    void StartStateIdle() {}
    void UpdateStateIdle();
    void StartStateWalk();
    void UpdateStateWalk();
    void UpdateState_Relax();
    // Valid when still in its life and detectable.
    ZUBaseActor* ValidBaseTarget() const;

    bool _init = false;
    engine::Ref<ZUGameController> m_battle;
    engine::Ref<ZUGroupAssist> m_groupC;
    std::vector<engine::Ref<ZUMinion>> s_all_ownActors;
    std::string m_name;
    engine::Ref<ZUAudioRandomPlayer> m_RandAudioPlayer;
    bool m_isRelaxForAttack = false;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<ZUHeroSprite> m_sprite;
    ZUActorRef m_detectedMinion;
    ZUActorRef m_detectedFacility;
    ZUActorRef m_baseTarget;
    ZUMovePath m_moveC;
    std::string m_sound_spawn;
};
