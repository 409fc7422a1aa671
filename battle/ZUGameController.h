#pragma once
// ZUGameController: the battle controller of the main scene, reached through
// Instance(). Its first Instance() access (its own start, at the latest) runs
// Init once: the "start" request, the seed, its own pieces (timer service,
// path controller, servant pool controller, battle root), the neighbour
// controllers found among its children and initialised in a fixed order, the
// offline stage progress, the music and the first battle (Reset).
//
// Neighbours: each is looked up once with get_in_children<ILink>() on the
// controller's object (their folders' Register functions put them there
// through registry.Controllers().Add); a missing one is a warning and the
// do-nothing recorder of that link answers instead. The battle's own pieces
// (the stage counter, the templates a battle is built from) are required:
// when one is missing Init logs an error naming it and the battle does not
// start.
//
// Every frame while fighting: the own leader dead -> defeat, else the enemy
// leader dead -> victory (so both dead in one frame is a defeat). After the
// battle, by mode: STAGE hands over to the stage counter, whose curtain close
// rebuilds (LoadFloor); DUNGEON and PVP report their result, switch to STAGE
// and return to the current stage through the curtain 0.4 s later (a dungeon
// or PVP start in between cancels that return). A rebuild destroys the
// battle root and builds the next battle one frame later; in that frame
// effect and ability requests answer none and the battle's timers are
// stopped.
//
// Once Init has finished the controller is a save provider, so the game can
// save; its state lives in ZULocalUser, so it fills nothing itself.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/ZUPoolStack.h"
#include "collection/IDeckBattle.h"
#include "battle/IMinionHost.h"
#include "battle/TYPE_INGAME.h"
#include "battle/ZUBaseActor.h"
#include "battle/PathController.h"
#include "battle/ZUFloorController.h"
#include "battle/ZUMap.h"
#include "battle/ZUAllyController.h"
#include "battle/ZUBattleLog.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "shell/main/BoxLinkRecorder.h"
#include "shell/main/DailyQuestLinkRecorder.h"
#include "shell/main/DeckLinkRecorder.h"
#include "shell/main/DungeonLinkRecorder.h"
#include "shell/main/MagicLinkRecorder.h"
#include "shell/main/PvpLinkRecorder.h"
#include "shell/main/QuestLinkRecorder.h"
#include "shell/main/RelicLinkRecorder.h"
#include "shell/main/ShopLinkRecorder.h"
#include "shell/main/TutorialLinkRecorder.h"
#include "state/ZUMinionData.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUTimerController.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUEffect.h"

class IMinion;
class ZUEnemyController;

class ZUGameController : public engine::Component,
                         public IMinionHost,
                         public IDeckBattle,
                         public IWeaponHost,
                         public ZUSaveProvider {
public:
    using TYPE_INGAME = ::TYPE_INGAME;

    static constexpr uint32_t FIRST_SEQ_ID = 100;
    static constexpr float DELAY_GO_CURRENT_FLOOR = 0.4f;
    static constexpr int NUM_EFFECTS = 48;
    static constexpr int NUM_ABILITIES = 20;
    static constexpr int MORE_ABILITIES = 3;
    static constexpr int RECALL_INTERVAL_REBORN = 18;
    static constexpr float TRASH_SERVANT_DELAY = 1.0f;
    static constexpr float PROVOKE_REACH_SQUARED = 122500.0f;
    static constexpr const char* MINION_PATH_FORMAT = "minions/minion_";

    // ---- Singleton ---------------------------------------------------------
    // The scene's controller, started on first access; null (with an error)
    // when the scene has none.
    static ZUGameController* Instance();
    static bool IsInited();
    static bool IsNullInstance();

    // ---- Flags and state ----------------------------------------------------
    bool IsFighting() const { return m_isFighting; }
    bool IsPreparing() const { return m_isPreparing; }
    bool IsPreparing() override { return m_isPreparing; }
    bool IsDungeon() override { return m_typeIngame == TYPE_INGAME::DUNGEON; }
    int32_t GetDungeonIndex() override { return m_dungeonNum; }
    bool IsResetingForNewIngame() const override { return m_isResetingForNewIngame; }
    bool IsInitFailed() const { return m_isInitFailed; }
    TYPE_INGAME GetTypeIngame() const override { return m_typeIngame; }
    int GetDungeonIndex() const { return m_dungeonNum; }
    bool IsBeforeDungeonFail() const { return isBeforeDungeonFail; }
    bool IsFlipBoss() const { return m_isFlipBoss; }
    ZUBaseActor* GetHero() const override { return m_hero.get(); }
    ZUBaseActor* GetEnemyHero() const override { return m_enemyHero.get(); }
    void StartBattle() { m_isFighting = true; }
    int GetDungeonProperReinforce() const;
    void ResetUserInfo();
    engine::GameObject* GetBattleRoot() const { return m_allObjects.get(); }
    PathController* GetPathController() const override { return m_pathC.get(); }
    PathController* GetPathController() override { return m_pathC.get(); }
    bool IsPower10State() const override;
    // The own side's relic sums come from the relic link; the PVP
    // opponent's from the enemy roster.
    Formula::SpecEffects GetSpecEffects(Defs::ZUALLY_TYPE ally, Defs::SPECIES species, bool isRanger) override;
    ZUFloorController* GetFloorController() const { return m_floorC.get(); }
    ZUTimerController* GetTimerController() const { return m_timerC.get(); }
    ZUEnemyController* GetEnemyController() const;
    const std::string& GetMapName() const { return m_mapName; }
    const std::vector<Vector2>& GetTowerPositions() const { return m_posTowerList; }

    // ---- The neighbours (a do-nothing recorder while none is registered) ----
    IRelicLink& Relics();
    IQuestLink& Quests();
    IDeckLink& Deck();
    IPvpLink& Pvp();
    IDungeonLink& Dungeons();
    IMagicLink& Magic();
    IShopLink& Shop();
    IBoxLink& Boxes();
    ITutorialLink& Tutorial();
    IDailyQuestLink& DailyQuests();

    // ---- Battle flow ----------------------------------------------------------
    // False (and an error naming it) when a required piece is missing.
    bool Init();
    void Reset();
    // A tower of that kind (ZUTower::TYPE_TOWER) at that tower place; none
    // for a place the map does not have.
    ZUBaseActor* ResetTower(int dungeonIndex, int posIndex);
    void Victory_Battle();
    void Defeat_Battle();
    void LoadFloor();
    void CleanIngame();
    void PrepareForDungeon(int num, int subNum, int difficulty);
    void PrepareForPVP();
    void Rebirth();
    void Test_SkipStage(int skip);

    // The offline stage progress: the stages gained for a player at `stage`
    // with deck strength `strong`, away since `lastUpdate` (Unix seconds;
    // below 1e9: never saved) at `now`, with the offline speed-up buff.
    static int CalcOfflineStageGain(int stage, int strong, int buffOfflineSpeedUp, double lastUpdate, double now);

    // ---- The battle's named timers -------------------------------------------
    void Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                     bool isRepeat, const engine::Value& obj = {}) override;
    void Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                    const engine::Value& obj = {}) override;
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur) override;
    void Start_Timer(engine::GameObject* target, const std::string& func, float dur, bool isRepeat) override;
    void Stop_Timer(engine::GameObject* target, const std::string& func) override;
    void Stop_TimerAll();
    void Stop_TimerAll(engine::GameObject* target) override;

    // ---- Sides and lists --------------------------------------------------------
    bool IsEnemy(const ZUBase* caller, const ZUBase* other) const override;
    bool IsHero(const ZUBase* test) const override;
    // Live actors in join order (both leaders, towers, minions); and the
    // minions of both sides. Do not keep them across a rebuild.
    std::vector<ZUBaseActor*> Get_AllAliveActors() override;
    std::vector<ZUBaseActor*> Get_AllAliveMinions() override;
    engine::GameObject* GetAllObjectsRoot() override { return m_allObjects.get(); }
    void AddActor_fromAllAliveActors(ZUBaseActor* ba);
    void Add_Minion_AllAliveMinions(ZUBaseActor* minion);
    void RemoveActor_fromAllAliveActors(ZUBaseActor* ba);
    void Remove_Minion_AllAliveMinions(ZUBaseActor* minion);
    void RemoveActor(ZUBaseActor* actor);
    // The minion interface of an actor, or null.
    static IMinion* AsMinion(ZUBaseActor* actor);

    // ---- Spawning ---------------------------------------------------------------
    IMinion* UseServant(int minionIndex, bool isHero);
    void AddServantToPool(int minionIndex) override;
    // A deck minion on the player's side, next to the own portal.
    void SpawnMinion(const ZUMinionData& record) override;
    // Places a minion of mbi's index next to spawner (or its side's leader)
    // with a random offset: r in [50, 80] away in x (toward the enemy side),
    // m in [50, 80] up or down; draws r, m, then the sign.
    IMinion* SpawnMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, bool isPvpEnemy, int numberPvp,
                         ZUBaseActor* spawner, bool isNoEffectRelic);
    IMinion* SpawnInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 posSpawn);
    IMinion* SpawnDungeonBoss(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi);
    uint32_t GetSeqIdForEnemy() { return m_seqIdStart++; }
    size_t GetPooledServantCount(int minionIndex) const;

    // ---- Positions --------------------------------------------------------------
    Vector2 GetCameraPos() const;
    bool GetLastPos_EnemyMinion(ZUBaseActor* attacker, Vector2& pos, int& pointEnemy) const;

    // ---- Targeting (target is null unless the result is true) ----------------
    bool DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea, ZUBaseActor*& target);
    ZUBaseActor* DetectRandomEnemy(ZUBaseActor* caller, bool isInDetectArea) override;
    ZUBaseActor* DetectEnemyMinion(ZUBaseActor* caller) override;
    bool DetectEnemyMinion(ZUBaseActor* caller, ZUBaseActor*& target);
    // The nearest-actor queries are the weapon host's own.
    using IWeaponHost::DetectClosestAlliance;
    using IWeaponHost::DetectClosestEnemy;
    ZUBaseActor* DetectClosestEnemy(ZUBaseActor* caller) override;
    bool DetectAnyAttackableEnemy(ZUBaseActor* callerM, ZUBaseActor*& target,
                                  const std::vector<ZUBaseActor*>* exclusives = nullptr);
    ZUBaseActor* DetectAnyAttackableEnemy(ZUBaseActor* caller) override;
    ZUBaseActor* DetectProvokeEnemyMinion(ZUBaseActor* caller) override;
    bool DetectWeekestEnemy(ZUBaseActor* caller, ZUBaseActor*& target);
    ZUBaseActor* DetectWeekestEnemy(ZUBaseActor* caller) override;
    bool DetectStrongestEnemy_Global(ZUBaseActor* caller, ZUBaseActor*& target);
    bool DetectFacility(ZUBaseActor* caller, ZUBaseActor*& target);
    ZUBaseActor* DetectFacility(ZUBaseActor* caller) override;
    bool DetectClosestFacility(ZUBaseActor* caller, ZUBaseActor*& target);
    ZUBaseActor* DetectClosestFacility(ZUBaseActor* caller) override;
    bool DetectDamagedAlliance(ZUBaseActor* caller, ZUBaseActor*& target);
    ZUBaseActor* DetectDamagedAlliance(ZUBaseActor* caller) override;
    bool DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea, ZUBaseActor*& target);
    ZUBaseActor* DetectRandomAlliance(ZUBaseActor* caller, bool isInDetectArea) override;
    bool Get_Best_Enemy(ZUBaseActor* caller, ZUBaseActor*& target);
    // What towers and boss portals aim at: the last detectable enemy in the
    // living actors within the caller's reach, or null.
    ZUBaseActor* GetLastEnemyInReach(ZUBaseActor* caller) const;

    // ---- Attacks ------------------------------------------------------------------
    void Attack_Direct(ZUBaseActor* attacker, ZUBaseActor* target, int atkF, int atkJ, bool isMagic) override;
    void Attack_Broad(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic, bool isOnlyEnemy) override;
    // A minion's front attack circle; nothing else has one.
    bool GetAttackCircle(const ZUBaseActor* actor, Vector2& pos, float& radius) override;
    void Attack_Broad_object(const ZUBase* spawner, int atkF, int atkJ, bool isMagic, Vector2 pos, float radius,
                             bool isOnlyEnemy, bool isExceptPortal) override;

    // ---- Death, reuse, rewards ----------------------------------------------------
    void TrashServant(int index, ZUBaseActor* actor, float trashDuration) override;
    void TrashDone(const engine::Value& minion);
    void CheckRewardKillEnemy(ZUBaseActor* actor) override;
    void ReserveReborn(ZUBaseActor* minion);
    void ReserveReborn(ZUMinion* minion) override;

    // ---- Effect and ability pools (none while a rebuild is under way; a
    // second return of one object is ignored) -------------------------------
    void LoadEffect(int num);
    ZUEffect* ReuseEffect() override;
    void TrashEffect(ZUEffect* effect) override;
    void LoadBTAbility(int num);
    ZUAbility* ReuseAbility() override;
    void TrashAbility(ZUAbility* ability) override;
    int GetAbilityId() override { return ++m_idForAbility; }
    size_t GetEffectPoolCount() const { return static_cast<size_t>(m_effectPool.Count()); }
    size_t GetAbilityPoolCount() const { return static_cast<size_t>(m_abilityPool.Count()); }

    ZUBattleLog* GetBattleLog() override { return &m_battleLog; }
    ZUBattleLog& BattleLog() { return m_battleLog; }
    const std::vector<uint64_t>& GetPastBattleHashes() const { return m_pastBattleHashes; }

    void FillSave(ZUSaveLiveState& save) override;

    // ---- What the magic asks of the battle (ZUGameControllerMagic.cpp) ----------
    bool IsMagicCastAllowed() const override;
    ZUBaseActor* GetLeader(bool isEnemy) const override;
    void Start_TimerWith(engine::GameObject* target, const std::string& func, float dur,
                         const engine::Value& obj) override;
    void ShowEnemyMagicSilence(bool isOn) override;
    ::TYPE_INGAME GetIngameMode() const override;
    int GetDungeonLevel() const override { return GetDungeonProperReinforce(); }
    int GetSideAverageReinforce(bool isEnemySide) override;
    uint32_t NewTransientMinionId() override;
    ZUBaseActor* SpawnMagicMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi) override;
    ZUBaseActor* SpawnMagicInstanceMinion(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 pos) override;
    ZUBaseActor* DetectStrongestEnemyGlobal(ZUBaseActor* caller) override;
    bool GetLastPosEnemyMinion(ZUBaseActor* caller, Vector2& pos, int& pointEnemy) override;
    Vector2 GetPathPosZero(int index) const override;
    Vector2 GetPathPosLast(int index) const override;
    bool IsDungeonBossActor(const ZUBaseActor* actor) const override;
    void MoveMinionInstantly(ZUBaseActor* minion, Vector2 pos) override;
    void KillMinionForGood(ZUBaseActor* minion) override;
    void TakeOutOfAliveLists(ZUBaseActor* minion) override;
    void PutBackInAliveLists(ZUBaseActor* minion) override;

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void update() override;

private:
    std::vector<ZUBaseActor*> AliveMinions() const;
    std::vector<ZUBaseActor*> AliveActors() const;
    template <class Link, class Recorder>
    void FindLink(engine::Ref<Link>& link, Recorder& fallback, const char* name);
    bool MakeOwnPieces();
    void InitNeighbours();
    void GrantOfflineStage();
    void PlayMusic();
    void RegisterBadges();
    bool BuildMap(const std::string& mapName);
    ZUBaseActor* ResetPortal(Defs::ZUALLY_TYPE ally, int typePortal);
    void PlaceTowers(int stage);
    std::string ChooseMapName();
    void StartResetForNewIngame();
    // The battle camera learns the map's size and starts at the own portal.
    void PlaceBattleCamera();
    void StartDelayGoCurrentFloor();
    void CancelDelayGoCurrentFloor();
    void EnterPvpButtonState(int stage);
    engine::Task ResetForNewIngame();
    engine::Task DelayGoCurrentFloor();

    static engine::Ref<ZUGameController> _gameC;

    bool m_isInited = false;
    bool m_isInitFailed = false;
    bool m_isIniting = false;
    engine::Ref<ZUMap> m_map;
    std::string m_mapName;
    std::vector<engine::Ref<ZUBaseActor>> m_allAlive_Actors;
    std::vector<engine::Ref<ZUBaseActor>> m_allAliveMinions;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> m_servantPool;
    engine::Ref<engine::GameObject> m_allObjects;
    ZUPoolStack<ZUEffect> m_effectPool;
    ZUPoolStack<ZUAbility> m_abilityPool;
    int m_idForAbility = 0;
    engine::Ref<ZUBaseActor> m_hero;
    engine::Ref<ZUBaseActor> m_enemyHero;
    ZUAllyController m_allyC;
    engine::Ref<ZUTimerController> m_timerC;
    engine::Ref<PathController> m_pathC;
    engine::Ref<ZUFloorController> m_floorC;
    engine::Ref<ZUEnemyController> m_enemyC;
    engine::Ref<engine::GameObject> m_servantPoolController;

    engine::Ref<IRelicLink> m_relicC;
    engine::Ref<IQuestLink> m_questC;
    engine::Ref<IDeckLink> m_myDeckC;
    engine::Ref<IPvpLink> m_pvpC;
    engine::Ref<IDungeonLink> m_dungeonC;
    engine::Ref<IMagicLink> m_magicC;
    engine::Ref<IShopLink> m_shopC;
    engine::Ref<IBoxLink> m_boxC;
    engine::Ref<ITutorialLink> m_tutoC;
    engine::Ref<IDailyQuestLink> m_dailyQuestC;
    RelicLinkRecorder m_noRelic;
    QuestLinkRecorder m_noQuest;
    DeckLinkRecorder m_noDeck;
    PvpLinkRecorder m_noPvp;
    DungeonLinkRecorder m_noDungeon;
    MagicLinkRecorder m_noMagic;
    ShopLinkRecorder m_noShop;
    BoxLinkRecorder m_noBox;
    TutorialLinkRecorder m_noTutorial;
    DailyQuestLinkRecorder m_noDailyQuest;

    std::vector<Vector2> m_posTowerList;
    std::vector<std::string> m_boxPositions;
    std::vector<uint64_t> m_pastBattleHashes;
    bool m_isFighting = false;
    bool m_isPreparing = false;
    uint32_t m_seqIdStart = FIRST_SEQ_ID;
    TYPE_INGAME m_typeIngame = TYPE_INGAME::STAGE;
    bool isBeforeDungeonFail = false;
    int m_dungeonNum = 0;
    int m_dungeonSubNum = 0;
    int m_dungeonDiffculty = 0;
    bool m_isResetingForNewIngame = false;
    bool m_isFlipBoss = false;
    engine::TaskHandle m_delayGoCurrentFloor;
    engine::TaskHandle m_resetTask;
    ZUBattleLog m_battleLog;
};
