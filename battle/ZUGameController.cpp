/*
 * Drives a battle from start-up to its end and on to the next one. Init prepares the pieces and
 * neighbours once and calls Reset for the first battle; from then on update() watches the two
 * leaders and calls Victory_Battle or Defeat_Battle. Those either let the stage counter move on or
 * report a result and schedule a delayed return to the stage. LoadFloor, PrepareForDungeon and
 * PrepareForPVP share one rebuild path: CleanIngame empties the battle at once, and a task calls
 * Reset a frame later. The mode, the fighting flag and the two task handles are shared by these
 * steps, so their order matters. Rebirth, offline progress and timer forwarding sit beside that
 * cycle.
 */
#include "battle/ZUGameController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "battle/PathController.h"
#include "battle/ZUBattleSettings.h"
#include "battle/ZUEnemyController.h"
#include "battle/debug/DeveloperPanel.h"
#include "battle/ZUFloorController.h"
#include "battle/ZUPoolController.h"
#include "battle/ZUPortal.h"
#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "server/KWAnalytics.h"
#include "server/ZUAdSettings.h"
#include "server/ZULambdaAPI.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/UserInfo.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/ZUTimerController.h"

// Filled by Instance() and merely read by IsInited and IsNullInstance, so those two can be asked
// without starting the controller.
engine::Ref<ZUGameController> ZUGameController::_gameC;

namespace {

constexpr double NO_SAVE_TIME = 1000000000.0;
// With 600 seconds per unit, 60 units limit the credited absence to 10 hours.
constexpr int MAX_OFFLINE_UNITS = 60;
constexpr double SECONDS_PER_OFFLINE_UNIT = 600.0;
// At this limit a unit is worth (300 * 10 + 1000) * 0.01 = 40 stages, against 10 without a buff.
constexpr int MAX_OFFLINE_SPEED_BUFF = 300;
// A percentage of the last maximum stage, used by Rebirth.
constexpr int MAX_STAGE_JUMP_BUFF = 30;
constexpr int REBIRTH_GOLD = 10;
constexpr const char* PREF_SOUND_MUTE = "IsSoundMute";
constexpr const char* BGM_NORMAL = "sound/bgm_normal";
constexpr const char* BGM_SPECIAL = "sound/bgm_special";

} // namespace

// ---- Singleton ------------------------------------------------------------

ZUGameController* ZUGameController::Instance()
{
    // A controller whose Init failed is still returned here, so a non-null result does not mean
    // that the battle is ready; IsInited tells that.
    if (ZUGameController* gc = _gameC.get())
        return gc;
    ZUGameController* found = engine::find_first<ZUGameController>();
    if (!found) {
        spdlog::error("ZUGameController: one active battle controller must exist in the scene");
        return nullptr;
    }
    // Stored before Init, because code called during Init may ask for Instance() again and must
    // get this object rather than start another search.
    _gameC = found;
    found->Init();
    return found;
}

bool ZUGameController::IsInited()
{
    const ZUGameController* gc = _gameC.get();
    return gc && gc->m_isInited;
}

bool ZUGameController::IsNullInstance() { return _gameC.get() == nullptr; }

void ZUGameController::start() { Instance(); }

// ---- Neighbours -----------------------------------------------------------

namespace {

template <class Link>
Link& Or(const engine::Ref<Link>& link, Link& fallback)
{
    // The link is read on each call, so the answer can change from recorder to real neighbour once
    // FindLink has filled it. Callers get a reference and need no null check.
    Link* real = link.get();
    return real ? *real : fallback;
}

} // namespace

IRelicLink& ZUGameController::Relics() { return Or<IRelicLink>(m_relicC, m_noRelic); }
IQuestLink& ZUGameController::Quests() { return Or<IQuestLink>(m_questC, m_noQuest); }
IDeckLink& ZUGameController::Deck() { return Or<IDeckLink>(m_myDeckC, m_noDeck); }
IPvpLink& ZUGameController::Pvp() { return Or<IPvpLink>(m_pvpC, m_noPvp); }
IDungeonLink& ZUGameController::Dungeons() { return Or<IDungeonLink>(m_dungeonC, m_noDungeon); }
IMagicLink& ZUGameController::Magic() { return Or<IMagicLink>(m_magicC, m_noMagic); }
IShopLink& ZUGameController::Shop() { return Or<IShopLink>(m_shopC, m_noShop); }
IBoxLink& ZUGameController::Boxes() { return Or<IBoxLink>(m_boxC, m_noBox); }
ITutorialLink& ZUGameController::Tutorial() { return Or<ITutorialLink>(m_tutoC, m_noTutorial); }
IDailyQuestLink& ZUGameController::DailyQuests() { return Or<IDailyQuestLink>(m_dailyQuestC, m_noDailyQuest); }

template <class Link, class Recorder>
void ZUGameController::FindLink(engine::Ref<Link>& link, Recorder& fallback, const char* name)
{
    // The result is stored even when it is null, which is what makes the accessors above choose
    // the recorder. Init is then called through the link interface on whichever object will
    // answer.
    Link* found = game_object().get_in_children<Link>(true);
    link = found;
    if (!found)
        spdlog::warn("ZUGameController: no {} among the controller's children; its calls do nothing", name);
    (found ? *found : static_cast<Link&>(fallback)).Init();
}

// ---- Init -------------------------------------------------------------------

bool ZUGameController::MakeOwnPieces()
{
    // Builds what the battle owns and stops at the first required piece that is missing. Pieces
    // made up to that point stay in place, and Init treats the false result as final.
    engine::create_object("CursorController", &game_object());
    m_timerC = &engine::create_object("TimerController", &game_object()).add_component<ZUTimerController>();
    auto& path = engine::create_object("PathC", &game_object()).add_component<PathController>();
    path.Init();
    m_pathC = &path;
    // Created without this controller as parent, unlike the cursor, timer and path objects.
    engine::GameObject& pool = engine::create_object("ServantPoolController");
    pool.add_component<ZUPoolController>();
    m_servantPoolController = &pool;
    m_effectPool.Clear();
    m_abilityPool.Clear();
    m_posTowerList.clear();
    // Held separately so that CleanIngame can drop a whole battle by destroying this one object.
    m_allObjects = &engine::create_object("BattleRoot");

    // An enemy controller is optional in the scene: one is made when none is found. The stage
    // counter below has no such substitute.
    ZUEnemyController* enemies = game_object().get_in_children<ZUEnemyController>(true);
    if (!enemies)
        enemies = &engine::create_object("EnemyController", &game_object()).add_component<ZUEnemyController>();
    enemies->Init(this);
    m_enemyC = enemies;

    m_floorC = game_object().get_in_children<ZUFloorController>(true);
    if (!m_floorC) {
        spdlog::error("ZUGameController: the stage counter (ZUFloorController) is missing; the battle cannot start");
        return false;
    }
    // Both templates are checked up front, so a missing one stops Init here instead of showing up
    // while a battle is being built.
    if (!engine::app().resources().has(ZUPortal::PATH_MY) || !engine::app().resources().has(ZUPortal::PATH_ENEMY)) {
        spdlog::error("ZUGameController: the portal templates \"{}\" and \"{}\" are missing; the battle cannot start",
                      ZUPortal::PATH_MY, ZUPortal::PATH_ENEMY);
        return false;
    }
    if (!game_object().get<engine::AudioSource>()) {
        spdlog::error("ZUGameController: the music's audio source is missing on its object");
        return false;
    }
    return true;
}

void ZUGameController::InitNeighbours()
{
    // The lookup order is also the Init order: relics, quests and deck come before the stage
    // counter, the rest after it.
    FindLink(m_relicC, m_noRelic, "relic controller (IRelicLink)");
    FindLink(m_questC, m_noQuest, "quest controller (IQuestLink)");
    FindLink(m_myDeckC, m_noDeck, "deck controller (IDeckLink)");
    ZUFloorController& floor = *m_floorC.get();
    // The counter gets callables instead of pointers because the shop is looked up further down.
    // Each call resolves the link at that moment; a pointer taken now would stay on the shop
    // recorder.
    floor.Init({[this] { return &Deck(); }, [this] { return &Shop(); },
                [this] { return m_typeIngame == TYPE_INGAME::STAGE; }});
    // The callback keeps a Ref instead of a bare this, and does nothing if the controller can no
    // longer be reached when the curtain closes.
    floor.onCurtainClose.push_back([self = engine::Ref<ZUGameController>(this)] {
        if (ZUGameController* gc = self.get())
            gc->LoadFloor();
    });
    FindLink(m_pvpC, m_noPvp, "PVP controller (IPvpLink)");
    FindLink(m_dungeonC, m_noDungeon, "dungeon controller (IDungeonLink)");
    FindLink(m_magicC, m_noMagic, "magic controller (IMagicLink)");
    FindLink(m_shopC, m_noShop, "shop controller (IShopLink)");
    FindLink(m_boxC, m_noBox, "treasure-box controller (IBoxLink)");
    FindLink(m_tutoC, m_noTutorial, "tutorial controller (ITutorialLink)");
    FindLink(m_dailyQuestC, m_noDailyQuest, "daily-quest controller (IDailyQuestLink)");
}

bool ZUGameController::Init()
{
    // Covers three cases: already done gives true, while a nested call during Init and any call
    // after a failure give false. A failed Init is not tried again.
    if (m_isInited || m_isIniting || m_isInitFailed)
        return m_isInited;
    m_isIniting = true;
    const ZUBattleSettings& settings = engine::app().service<ZUBattleSettings>();

    // 1. The start request.
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallStartStart();
    else
        spdlog::warn("ZUGameController: no cloud-function client; the start request was not sent");
    // 2. The rewarded-video stand-in needs no start; its test mode is a
    // setting (ZUAdSettings), off unless a deployment asks for it.
    if (ZUAdSettings::Current().rewardedVideoTestMode)
        spdlog::info("ZUGameController: rewarded videos in test mode");
    // 4. 5. 6.
    engine::app().application().set_keep_awake(true);
    // A configured seed makes the random sequence repeatable; otherwise the current second is
    // used. The double goes through int64_t first because converting a negative double straight to
    // an unsigned type is undefined.
    engine::rng().Seed(settings.seed ? *settings.seed
                                     : static_cast<uint64_t>(static_cast<int64_t>(Formula::GetUnixTimeStampUTC())));
    m_seqIdStart = FIRST_SEQ_ID;
    m_typeIngame = TYPE_INGAME::STAGE;
    // 7. - 11.
    m_servantPool.clear();
    m_allAlive_Actors.clear();
    m_allAliveMinions.clear();
    m_hero = nullptr;
    // Failure returns before the neighbours are looked up, so the links stay empty and the
    // recorders answer.
    if (!MakeOwnPieces()) {
        m_isIniting = false;
        m_isInitFailed = true;
        return false;
    }
    // 12.
    if (!engine::find_first<ZUSpriteProvider>())
        spdlog::warn("ZUGameController: no sprite provider in the scene; screens show placeholders");
    // 13. - 16.
    InitNeighbours();
    // Needs the real relic link, hence after InitNeighbours.
    Relics().CalcAllEffects();
    // May raise the user's current floor, so it comes before the display refresh and the first
    // Reset.
    GrantOfflineStage();
    m_floorC->RefreshDisplay();
    // 17. - 18.
    PlayMusic();
    Reset();
    // 19. - 21.
    m_isInited = true;
    isBeforeDungeonFail = false;
    RegisterBadges();
    if (settings.developerTools)
        if (engine::GameObject* view = engine::find_path("IdleGameUI/MainScreen/BattleView"))
            DeveloperPanel::Build(*view);
    // The stored mute setting is applied after the music has started; with no stored value the
    // sound stays on.
    engine::app().audio().pause_all(engine::app().prefs().get_int(PREF_SOUND_MUTE, 0) != 0);
    m_isIniting = false;
    // Last step, so a controller whose Init failed does not take part in saving.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
    return true;
}

int ZUGameController::CalcOfflineStageGain(int stage, int strong, int buffOfflineSpeedUp, double lastUpdate,
                                           double now)
{
    const int speedBuff = std::min(buffOfflineSpeedUp, MAX_OFFLINE_SPEED_BUFF);
    // Without a usable save time the absence counts as zero, which gives no gain.
    const double last = lastUpdate < NO_SAVE_TIME ? now : lastUpdate;
    // Whole units count and the rest is dropped: 1900 seconds are 3 units.
    const double units = std::trunc((now - last) / SECONDS_PER_OFFLINE_UNIT);
    // Clamped while still a double, so a huge difference cannot overflow the int, and a clock set
    // back (a negative difference) counts as 0.
    const int away = static_cast<int>(std::clamp(units, 0.0, static_cast<double>(MAX_OFFLINE_UNITS)));
    // Offline progress stops at 70% of the deck's strength: strong 200 gives a cap of 140. A
    // player already there gains nothing.
    const int cap = static_cast<int>(std::trunc(static_cast<double>(strong) * 0.7));
    if (stage >= cap || away < 1)
        return 0;
    // With a buff of 50 and 3 units this is (500 + 1000) * 3 * 0.01 = 45 stages. From stage 100
    // that would reach 145, so a cap of 140 cuts the gain to 40.
    int gain = static_cast<int>(std::trunc(static_cast<double>(speedBuff * 10 + 1000) * away * 0.01));
    if (stage + gain > cap)
        gain = cap - stage;
    if (stage + gain > strong)
        gain = std::max(0, strong - stage);
    return gain;
}

void ZUGameController::GrantOfflineStage()
{
    ZULocalUser& user = ZULocalUser::Instance();
    const int stage = user.GetCurrentFloor();
    const int gain = CalcOfflineStageGain(stage, Deck().CalcStrongMaxStage(), Deck().GetBuffMinion()._buffOfflineSpeedUp,
                                          user.GetLoadedLastUpdateTime(), Formula::GetUnixTimeStampUTC());
    // The user's floor is written just for a real gain, but the quest link below is told about a
    // gain of 0 too.
    if (gain > 0)
        user.SetCurrentFloor(std::max(1, stage + gain));
    Quests().ShowUpOfflineReport(gain);
}

void ZUGameController::PlayMusic()
{
    engine::AudioSource* bgm = game_object().get<engine::AudioSource>();
    if (!bgm)
        return;
    bgm->set_loop(true);
    // The choice depends on the deck, so the deck link must be initialised before this runs. The
    // clip is picked here once; a later deck change has no effect until PlayMusic runs again.
    bgm->set_clip(Deck().HasMinionWithSpecailBGM() ? BGM_SPECIAL : BGM_NORMAL);
    bgm->play();
}

void ZUGameController::RegisterBadges()
{
    // The badges of mail, shop and daily quests register themselves with
    // their controllers when those exist; the tags are where they are found.
    for (const char* tag : {"IngameMailBadge", "IngameShopIcon", "IngameDailyQuestBadge"})
        for (engine::GameObject* badge : engine::find_all_with_tag(tag))
            engine::send(badge, "Register");
}

void ZUGameController::ResetUserInfo()
{
    if (UserInfo* info = engine::find_first<UserInfo>())
        info->Reset();
}

bool ZUGameController::IsPower10State() const
{
    // Reads the Ref directly because Shop() is not const. Without a shop the answer is false.
    IShopLink* shop = m_shopC.get();
    return shop && shop->IsPower10State();
}

ZUEnemyController* ZUGameController::GetEnemyController() const { return m_enemyC.get(); }

Formula::SpecEffects ZUGameController::GetSpecEffects(Defs::ZUALLY_TYPE ally, Defs::SPECIES species, bool isRanger)
{
    if (ally == Defs::ZUALLY_TYPE::ALLIANCE)
        return Relics().GetSpecEffects(species, isRanger);
    const ZUEnemyController* enemies = m_enemyC.get();
    // An enemy outside PVP, or a missing enemy controller, gets default effects rather than an
    // error.
    if (ally != Defs::ZUALLY_TYPE::ENEMY || m_typeIngame != TYPE_INGAME::PVP || !enemies)
        return {};
    return {enemies->GetEffectHP(species, isRanger), enemies->GetEffectAtk(species, isRanger),
            enemies->GetEffectDef(species, isRanger)};
}

int ZUGameController::GetDungeonProperReinforce() const
{
    // The row key packs two numbers: sub-number 3 at difficulty 2 becomes 23. This stays
    // unambiguous while sub-numbers are below 10. A missing row counts as no reinforcement.
    const auto* row = ZUDataManager::Instance().GetDungeonParam(m_dungeonNum, m_dungeonSubNum + 10 * m_dungeonDiffculty);
    return row ? row->Reinforce() : 0;
}

// ---- Frame step and the end of a battle ------------------------------------------

void ZUGameController::update()
{
    // StartBattle opens this gate, and both end-of-battle methods close it again.
    if (!m_isInited || !m_isFighting)
        return;
    ZUBaseActor* hero = m_hero.get();
    ZUBaseActor* enemy = m_enemyHero.get();
    // A missing leader counts as a dead one. Calling StartBattle before both leaders exist would
    // therefore end the battle on the next update.
    if (!hero || !hero->IsAlive())
        Defeat_Battle();
    else if (!enemy || !enemy->IsAlive())
        Victory_Battle();
}

void ZUGameController::Victory_Battle()
{
    // Cleared first, otherwise update() would see the same dead leader in the next frame and
    // report the result again.
    m_isFighting = false;
    m_isPreparing = false;
    m_battleLog.Add(ZUBattleLog::Kind::VICTORY, m_enemyHero.get());
    switch (m_typeIngame) {
    case TYPE_INGAME::STAGE:
        // In stage mode the counter takes over from here, so the early return skips both the mode
        // change and the delayed return below.
        m_floorC->GoNextFloor();
        return;
    case TYPE_INGAME::DUNGEON:
        Dungeons().DoneDungeon(m_dungeonNum, m_dungeonSubNum, m_dungeonDiffculty, true);
        break;
    case TYPE_INGAME::PVP:
        Pvp().RequestPVPEnd(true);
        break;
    }
    // Switched before the return is scheduled, so the rebuild that follows the curtain runs in
    // stage mode.
    m_typeIngame = TYPE_INGAME::STAGE;
    StartDelayGoCurrentFloor();
}

void ZUGameController::Defeat_Battle()
{
    m_isFighting = false;
    m_isPreparing = false;
    m_battleLog.Add(ZUBattleLog::Kind::DEFEAT, m_hero.get());
    switch (m_typeIngame) {
    case TYPE_INGAME::STAGE:
        m_floorC->GoPrevFloor();
        return;
    case TYPE_INGAME::DUNGEON:
        Dungeons().DoneDungeon(m_dungeonNum, m_dungeonSubNum, m_dungeonDiffculty, false);
        // A lost dungeon raises this flag; a lost PVP battle leaves it as it was.
        isBeforeDungeonFail = true;
        break;
    case TYPE_INGAME::PVP:
        Pvp().RequestPVPEnd(false);
        break;
    }
    m_typeIngame = TYPE_INGAME::STAGE;
    StartDelayGoCurrentFloor();
}

void ZUGameController::StartDelayGoCurrentFloor()
{
    // Replaces a return that is still waiting, so at most one is pending.
    CancelDelayGoCurrentFloor();
    m_delayGoCurrentFloor = start_task(DelayGoCurrentFloor());
}

void ZUGameController::CancelDelayGoCurrentFloor()
{
    if (m_delayGoCurrentFloor)
        stop_task(m_delayGoCurrentFloor);
    // An empty handle means that nothing is pending, which the check above relies on.
    m_delayGoCurrentFloor = {};
}

engine::Task ZUGameController::DelayGoCurrentFloor()
{
    co_await engine::wait_seconds(DELAY_GO_CURRENT_FLOOR);
    // The wait is over, so the handle is dropped before the counter is called. A
    // CancelDelayGoCurrentFloor reached from that call then does not stop the task that is running
    // it.
    m_delayGoCurrentFloor = {};
    if (ZUFloorController* floor = m_floorC.get())
        floor->GoCurrentFloor();
}

// ---- Rebuild ----------------------------------------------------------------------

void ZUGameController::LoadFloor()
{
    // While a rebuild is pending the head panel is left alone: a dungeon or PVP start in the same
    // frame has just hidden it, and a curtain close must not bring it back.
    if (!m_isResetingForNewIngame)
        m_floorC->ActiveHeadPanel(true);
    CleanIngame();
    StartResetForNewIngame();
}

void ZUGameController::PrepareForDungeon(int num, int subNum, int difficulty)
{
    // A return to the stage still pending from the last battle would draw
    // the curtain over this one.
    CancelDelayGoCurrentFloor();
    // Mode and dungeon numbers are stored before the rebuild starts, because Reset runs a frame
    // later and takes no arguments.
    m_typeIngame = TYPE_INGAME::DUNGEON;
    m_dungeonNum = num;
    m_dungeonSubNum = subNum;
    m_dungeonDiffculty = difficulty;
    m_floorC->StopDisplayNewFloor();
    CleanIngame();
    m_floorC->ActiveHeadPanel(false);
    StartResetForNewIngame();
}

void ZUGameController::PrepareForPVP()
{
    // Needed for the same reason as in PrepareForDungeon. The dungeon numbers keep their old
    // values here, so check the mode before using them.
    CancelDelayGoCurrentFloor();
    m_typeIngame = TYPE_INGAME::PVP;
    m_floorC->StopDisplayNewFloor();
    CleanIngame();
    m_floorC->ActiveHeadPanel(false);
    StartResetForNewIngame();
}

void ZUGameController::StartResetForNewIngame()
{
    // One rebuild at a time: a second start in the same frame (a curtain
    // close and a dungeon start) would otherwise build two battles.
    if (m_resetTask)
        stop_task(m_resetTask);
    // Stays true until ResetForNewIngame resumes. Stopping the older task leaves it set, so a
    // replaced rebuild shows no gap.
    m_isResetingForNewIngame = true;
    m_resetTask = start_task(ResetForNewIngame());
}

void ZUGameController::CleanIngame()
{
    // Sequence ids start again at FIRST_SEQ_ID for each battle, so they are unique within one
    // battle but not across battles.
    m_seqIdStart = FIRST_SEQ_ID;
    // Timers go first, so none is left to call an object of the battle being destroyed.
    Stop_TimerAll();
    // Must be false before the leaders are set to null, since update() takes a null leader in a
    // running battle for a defeat.
    m_isFighting = false;
    if (engine::GameObject* root = m_allObjects.get())
        engine::destroy(root);
    // A fresh root is made at once, so GetBattleRoot has an object to return during the frame
    // before Reset.
    m_allObjects = &engine::create_object("BattleRoot");
    m_hero = nullptr;
    m_enemyHero = nullptr;
    // Pooled servants are forgotten together with the live ones; the next battle starts with an
    // empty servant pool and empty actor lists.
    m_servantPool.clear();
    m_allAlive_Actors.clear();
    m_allAliveMinions.clear();
}

engine::Task ZUGameController::ResetForNewIngame()
{
    co_await engine::next_frame();
    // The task is past its one wait, so the handle is cleared. Otherwise a new rebuild requested
    // from inside Reset would stop the task that is still running.
    m_resetTask = {};
    // Lowered before Reset, because effect and ability requests are refused while it is set and
    // the new battle may need them.
    m_isResetingForNewIngame = false;
    // CleanIngame already stopped the timers, but others may have been started during the frame in
    // between; they must not reach the new battle.
    Stop_TimerAll();
    Reset();
}

// ---- Rebirth and the developer hook --------------------------------------------------

void ZUGameController::Rebirth()
{
    ZULocalUser& user = ZULocalUser::Instance();
    m_seqIdStart = FIRST_SEQ_ID;
    Quests().Clear();
    Deck().Clear();
    Relics().Clear();
    user.ClearGold();
    // Added after the old gold is cleared, so nothing of the earlier balance carries over into the
    // starting sum.
    user.AddToken(TOKEN::GOLD, ZUDouble(REBIRTH_GOLD));
    // Read before RebirthFloor moves the player, as is the current stage below; the restart stage
    // is derived from it.
    const int lastMaxStage = user.GetLastMaxStage();
    KWAnalytics* analytics = KWAnalytics::Instance();
    if (analytics)
        analytics->EventRevive();

    const int stage = user.GetCurrentFloor();
    // One level per 50 stages, rounded down: stage 149 gives level 2.
    const int level = std::max(0, stage / 50);
    bool isLevupStage50 = false;
    // The level can rise but does not fall, so a rebirth at a lower stage keeps the best one.
    // Relic effects are recalculated after the new level is stored.
    if (user.GetLevel_RebirthStage50() < level) {
        user.SetLevel_RebirthStage50(level);
        Relics().CalcAllEffects();
        if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
            vcd->Detect_Value_Int(ValueChangeKeys::LEV_REBIRTH, level);
        isLevupStage50 = true;
    }
    const ZUDataManager& data = ZUDataManager::Instance();
    const int nextBuff = user.GetLevel_QuestBuff() + 1;
    // At most one quest-buff step is taken per rebirth, however high the stage. The count is
    // compared first, so GetQuestInfo is not asked for an index past the end.
    if (nextBuff < data.GetQuestsNum() && stage >= data.GetQuestInfo(nextBuff).BuffOenCondition())
        user.SetLevel_QuestBuff(nextBuff);
    // Raised before the event is sent, so the reported total includes this rebirth.
    user.SetArchievement_totalRebirth(user.GetArchievement_totalRebirth() + 1);
    if (analytics)
        analytics->CustomEvent("Rebirth", {{"stage", stage}, {"totalnum", user.GetArchievement_totalRebirth()}});
    Quests().ReloadData();

    const int jump = std::min(Deck().GetBuffMinion()._buffStageJump, MAX_STAGE_JUMP_BUFF);
    // With a last maximum of 200 and a jump of 15 the restart is 200 * 15 * 0.01 = stage 30.
    // Without a jump buff the result is 0 and the lower bound makes it stage 1.
    const int restart = std::max(static_cast<int>(std::trunc(lastMaxStage * jump * 0.01)), 1);
    m_floorC->RebirthFloor(restart);
    Tutorial().ShowRebirth(isLevupStage50);
}

void ZUGameController::Test_SkipStage(int skip)
{
    // Stops the running fight so that update() cannot report its result while the stage changes.
    m_isFighting = false;
    m_isPreparing = false;
    ZULocalUser& user = ZULocalUser::Instance();
    // A negative skip goes back, but no further than stage 1: stage 5 with a skip of -10 gives 1.
    const int stage = std::max(1, user.GetCurrentFloor() + skip);
    user.SetCurrentFloor(stage);
    m_floorC->Test_GoFloor(stage);
}

// ---- Timers ---------------------------------------------------------------------------

void ZUGameController::Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                                   bool isRepeat, const engine::Value& obj)
{
    // The raw-pointer overloads end up here. Before the timer service exists a request is dropped
    // silently.
    if (ZUTimerController* timers = m_timerC.get())
        timers->Start_Timer(target, func, dur, isRepeat, obj);
}

void ZUGameController::Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                  const engine::Value& obj)
{
    if (ZUTimerController* timers = m_timerC.get())
        timers->Stop_Timer(target, func, obj);
}

void ZUGameController::Start_Timer(engine::GameObject* target, const std::string& func, float dur)
{
    // Runs once, since isRepeat is false.
    Start_Timer(engine::Ref<engine::GameObject>(target), func, dur, false);
}

void ZUGameController::Start_Timer(engine::GameObject* target, const std::string& func, float dur, bool isRepeat)
{
    // The explicit Ref selects the other overload; passing the bare pointer with these four
    // arguments would call this method again without end.
    Start_Timer(engine::Ref<engine::GameObject>(target), func, dur, isRepeat);
}

void ZUGameController::Stop_Timer(engine::GameObject* target, const std::string& func)
{
    // Wrapped for the same reason; the extra value keeps its empty default.
    Stop_Timer(engine::Ref<engine::GameObject>(target), func);
}

void ZUGameController::Stop_TimerAll()
{
    if (ZUTimerController* timers = m_timerC.get())
        timers->Stop_TimerAll();
}

void ZUGameController::Stop_TimerAll(engine::GameObject* target)
{
    // Stops the timers of one target; the overload without arguments clears those of the whole
    // battle.
    if (ZUTimerController* timers = m_timerC.get())
        timers->Stop_TimerAll(engine::Ref<engine::GameObject>(target));
}

// ---- Saving and named calls --------------------------------------------------------------

void ZUGameController::FillSave(ZUSaveLiveState&)
{
    // The stage, its maximum and the balances are the local user's, which
    // the writer reads itself.
}

const engine::MethodTable* ZUGameController::method_table() const
{
    // Built on the first call and shared afterwards, with the base class's table passed in as its
    // parent. Callers use these strings, so renaming an entry breaks them at run time and not when
    // compiling.
    static const engine::MethodTable table(
        Component::method_table(),
        {{"ResetUserInfo", &ZUGameController::ResetUserInfo},
         {"Rebirth", &ZUGameController::Rebirth},
         {"TrashDone", &ZUGameController::TrashDone},
         {"Test_SkipStage", &ZUGameController::Test_SkipStage}});
    return &table;
}
