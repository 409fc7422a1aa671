// ZUGameController: building one battle (Reset) on the empty battle root.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/DraggableCamera.h"
#include "battle/PathController.h"
#include "battle/ZUGameController.h"
#include "battle/ZUMap.h"
#include "battle/ZUMapDescription.h"
#include "battle/ZUEnemyController.h"
#include "battle/ZUMinion.h"
#include "battle/ZUPortal.h"
#include "battle/ZUTower.h"
#include "battle/ZUTowerTemplates.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"
#include "shell/main/MainScreenBuilder.h"
#include "server/ZULambdaNotice.h"
#include "shell/main/TabStart.h"
#include "shell/screens/PopupCommon.h"
#include "shell/main/UserInfo.h"
#include "state/ZULocalUser.h"

namespace {

// The header badge is hidden while the tabs are locked, so it is looked for
// on inactive objects too (find_first sees active ones only).
UserInfo* FindUserInfo()
{
    for (engine::Component* c : engine::app().world().components())
        if (c && !c->destroyed())
            if (auto* info = dynamic_cast<UserInfo*>(c))
                return info;
    return nullptr;
}

// The map-name tables by stage and dungeon (the forest stands twice in the
// 10, 50 and 100 tables, so it is drawn twice as often).
constexpr std::array<std::string_view, 16> BASE_MAPS{
    "forest_a_1", "forest_a_2", "mine_a_1", "mine_a_2", "lava_a_1", "lava_a_2", "ice_a_1", "ice_a_2",
    "swamp_a_1", "swamp_a_2", "canyon_a_1", "canyon_a_2", "canyon_a_3", "cave_a_1", "cave_a_2", "cave_a_3"};
constexpr std::array<std::string_view, 7> MAPS_10{"forest_b_1", "forest_b_1", "lava_b_1", "ice_b_1",
                                                  "swamp_b_1",  "canyon_b_1", "cave_b_1"};
constexpr std::array<std::string_view, 7> MAPS_50{"forest_c_1", "forest_c_1", "lava_c_1", "ice_c_1",
                                                  "swamp_c_1",  "canyon_c_1", "cave_c_1"};
constexpr std::array<std::string_view, 7> MAPS_100{"forest_d_1", "forest_d_1", "lava_d_1", "ice_d_1",
                                                   "swamp_d_1",  "canyon_d_1", "cave_d_1"};
// The three dungeon tables are read by dungeon number through At, so the order of the names
// matters: dungeon 0 is lava and dungeon 4 is cave in each of them.
constexpr std::array<std::string_view, 5> DUNGEON_MAPS_0{"lava_a_1", "ice_a_1", "swamp_a_1", "canyon_a_1", "cave_a_1"};
constexpr std::array<std::string_view, 5> DUNGEON_MAPS_1{"lava_b_1", "ice_b_1", "swamp_b_1", "canyon_b_1", "cave_b_1"};
constexpr std::array<std::string_view, 5> DUNGEON_MAPS_2{"lava_c_1", "ice_c_1", "swamp_c_1", "canyon_c_1", "cave_c_1"};
constexpr std::array<std::string_view, 7> PVP_MAPS{"lava_b_1",   "lava_a_1", "lava_a_2",  "canyon_b_1",
                                                   "cave_b_1", "forest_b_1", "canyon_a_1"};
constexpr std::string_view DUNGEON_FALLBACK_MAP = "forest_b_1";

// N is passed as the upper bound, which range_int has to leave out for the index to stay inside
// the table. With seven entries the draw is 0 to 6.
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table)
{
    return table[static_cast<size_t>(engine::rng().range_int(0, static_cast<int>(N)))];
}

// A dungeon number outside the table gets the fallback map instead of reading past the end: with
// five names, index 5 or -1 gives forest_b_1.
template <size_t N>
std::string_view At(const std::array<std::string_view, N>& table, int index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : DUNGEON_FALLBACK_MAP;
}

// Reads "x,y" text from the map description: "12.5,-40" gives (12.5, -40). Without a comma the
// whole text is x and y stays 0, and "12,abc" gives (12, 0).
Vector2 ParsePoint(const std::string& text)
{
    float x = 0.0f;
    float y = 0.0f;
    const size_t comma = text.find(',');
    try {
        x = std::stof(text.substr(0, comma));
        if (comma != std::string::npos)
            y = std::stof(text.substr(comma + 1));
    } catch (const std::exception&) {
        // A field that does not read counts as 0.
    }
    return {x, y};
}

} // namespace

// PVP and dungeon battles return from the switch, and only stage battles reach the floor rules
// below it. Those go from the rarest multiple to the commonest, because a multiple of 100 also
// divides by 50, 10 and 5. Floor 300 draws from the 100 table, 150 from the 50 table, 120 from the
// 10 table and 7 from the base maps.
std::string ZUGameController::ChooseMapName()
{
    const int stage = ZULocalUser::Instance().GetCurrentFloor();
    switch (m_typeIngame) {
    case TYPE_INGAME::PVP:
        return std::string(Pick(PVP_MAPS));
    case TYPE_INGAME::DUNGEON: {
        // The row's second key packs two numbers: sub number 3 at difficulty 2 asks for 23. Keys
        // stay distinct as long as the sub number is below 10.
        const auto* row =
            ZUDataManager::Instance().GetDungeonParam(m_dungeonNum, m_dungeonSubNum + 10 * m_dungeonDiffculty);
        // A missing row becomes -1, which matches none of the cases below and so ends at the
        // fallback map.
        const int mapIndex = row ? row->MapIndex() : -1;
        if (mapIndex == 0)
            return std::string(At(DUNGEON_MAPS_0, m_dungeonNum));
        if (mapIndex == 1)
            return std::string(At(DUNGEON_MAPS_1, m_dungeonNum));
        if (mapIndex == 2 || mapIndex == 3)
            return std::string(At(DUNGEON_MAPS_2, m_dungeonNum));
        return std::string(DUNGEON_FALLBACK_MAP);
    }
    case TYPE_INGAME::STAGE:
        break;
    }
    if (stage % 100 == 0)
        return std::string(Pick(MAPS_100));
    if (stage % 50 == 0)
        return std::string(Pick(MAPS_50));
    if (stage % 10 == 0)
        return std::string(Pick(MAPS_10));
    // Floors such as 15 or 25 toss a coin between the 10 table and the ordinary maps.
    if (stage % 5 == 0)
        return std::string(engine::rng().range_int(0, 2) == 0 ? Pick(MAPS_10) : Pick(BASE_MAPS));
    return std::string(Pick(BASE_MAPS));
}

// Loads the description, sets the paths, then instantiates the picture. If the picture is missing,
// the paths already belong to the new map while m_map, the tower spots and the box positions still
// hold their earlier values, so the caller must stop on false, as Reset does.
bool ZUGameController::BuildMap(const std::string& mapName)
{
    std::string error;
    std::optional<ZUMapDescription> desc = ZUMapDescription::Load(mapName, &error);
    if (!desc) {
        spdlog::error("ZUGameController: the map \"{}\" cannot be read: {}", mapName, error);
        return false;
    }
    // The paths have to be in place before ResetPortal runs, since it reads both portal positions
    // from them.
    m_pathC->ResetPaths(desc->pathpoint, desc->area);
    engine::GameObject* map =
        engine::app().resources().instantiate("maps/" + mapName, m_allObjects.get(), engine::Vec3{0.0f, 0.0f, ZUMap::MAP_Z});
    ZUMap* zuMap = map ? map->get<ZUMap>() : nullptr;
    if (!zuMap) {
        spdlog::error("ZUGameController: the map picture \"maps/{}\" is missing", mapName);
        return false;
    }
    m_map = zuMap;
    zuMap->InitMapInfo(desc->info);
    // The list is filled by appending, so without this the previous map's tower spots would stay
    // in front and posIndex would point at them.
    m_posTowerList.clear();
    for (const std::string& pos : desc->towerpos)
        m_posTowerList.push_back(ParsePoint(pos));
    m_boxPositions = desc->boxpos;
    return true;
}

// Instantiates the portal under m_allObjects, places it at one end of path 1 and puts it among the
// alive actors. It returns null when the template holds no ZUPortal, and the caller stores that as
// a missing leader.
ZUBaseActor* ZUGameController::ResetPortal(Defs::ZUALLY_TYPE ally, int typePortal)
{
    const auto kind = static_cast<ZUPortal::TYPE_PORTAL>(typePortal);
    const char* path = ZUPortal::TemplatePath(ally, kind);
    if (!engine::app().resources().has(path)) {
        // The boss portals come with their own kind of portal; until one is
        // registered the plain one stands in.
        spdlog::warn("ZUGameController: no portal template \"{}\"; the plain enemy portal stands in", path);
        path = ZUPortal::PATH_ENEMY;
    }
    engine::GameObject* obj = engine::app().resources().instantiate(path, m_allObjects.get());
    ZUPortal* portal = obj ? obj->get<ZUPortal>() : nullptr;
    if (!portal) {
        spdlog::error("ZUGameController: the portal template \"{}\" has no ZUPortal", path);
        return nullptr;
    }
    portal->SetHost(this);
    portal->InitInfo();
    const bool own = ally == Defs::ZUALLY_TYPE::ALLIANCE;
    // The own portal stands at the first point of the path and the enemy's at the last.
    // GetCameraPos and GetLastPos_EnemyMinion rely on this direction when they compare point
    // indexes.
    const Vector2 pos = own ? m_pathC->GetPosFirstPos(1) : m_pathC->GetPos_AtLastPoint(1);
    // A stage portal takes the floor as its level. In PVP it is the side's average reinforcement
    // plus one, so an average of 0 still gives level 1, and in a dungeon it is the dungeon's
    // proper reinforcement.
    int level = ZULocalUser::Instance().GetCurrentFloor();
    if (m_typeIngame == TYPE_INGAME::PVP)
        level = (own ? Deck().GetAverageMinionReinforce() : Pvp().GetCurrentEnemyAverageReinforce()) + 1;
    else if (m_typeIngame == TYPE_INGAME::DUNGEON)
        level = GetDungeonProperReinforce();
    portal->ResetInfo(ally, level, pos);
    // A portal joins the actor list but not the minion list, so queries that walk only minions do
    // not meet it in their loop.
    AddActor_fromAllAliveActors(portal);
    if (m_isFlipBoss)
        portal->SetHead(true);
    return portal;
}

// Returns null for a spot the map does not have. PlaceTowers counts on this when it asks for spots
// 0 to 2 without checking how many there are.
ZUBaseActor* ZUGameController::ResetTower(int dungeonIndex, int posIndex)
{
    if (posIndex < 0 || static_cast<size_t>(posIndex) >= m_posTowerList.size())
        return nullptr;
    // The last template name is the default, used when the tower kind is out of range.
    std::string_view name = ZUTowerTemplates::NAMES.back();
    if (dungeonIndex >= 0 && dungeonIndex < static_cast<int>(ZUTower::TYPE_TOWER::MAX))
        name = ZUTowerTemplates::NAMES[static_cast<size_t>(dungeonIndex)];
    else
        spdlog::warn("dungeonIndex is DISNORMAL : {}", dungeonIndex);
    const std::string path = ZUTowerTemplates::PathOf(name);
    engine::GameObject* obj = engine::app().resources().instantiate(path, m_allObjects.get());
    ZUTower* tower = obj ? obj->get<ZUTower>() : nullptr;
    if (!tower) {
        spdlog::error("ZUGameController: the tower template \"{}\" has no ZUTower", path);
        return nullptr;
    }
    const int level = m_typeIngame == TYPE_INGAME::DUNGEON ? GetDungeonProperReinforce()
                                                           : ZULocalUser::Instance().GetCurrentFloor();
    tower->InitTowerInfo(this, m_posTowerList[static_cast<size_t>(posIndex)], level);
    AddActor_fromAllAliveActors(tower);
    return tower;
}

// Towers appear only in stage battles above floor 100. Floor 2000 asks for three, 1500 for two or
// three, 700 gets one on a random spot, 150 gets one about half of the time and 110 about one time
// in five. The larger multiples are tested first, because the smaller ones divide them too.
void ZUGameController::PlaceTowers(int stage)
{
    if (m_typeIngame != TYPE_INGAME::STAGE || stage <= 100)
        return;
    const int count = static_cast<int>(m_posTowerList.size());
    auto place = [this](int pos) {
        const int kind = engine::rng().range_int(0, static_cast<int>(ZUTower::TYPE_TOWER::MAX));
        ResetTower(kind, pos);
    };
    if (stage % 1000 == 0) {
        for (int pos = 0; pos < 3; ++pos)
            place(pos);
    } else if (stage % 500 == 0) {
        // d is the spot to leave empty, drawn from all the spots of the map although only the
        // first three are filled. With five spots, d = 1 fills spots 0 and 2, while d = 4 fills
        // all three.
        const int d = engine::rng().range_int(0, count);
        for (int pos = 0; pos < 3; ++pos)
            if (d >= 3 || pos != d)
                place(pos);
    } else if (count >= 1 && stage % 100 == 0) {
        place(engine::rng().range_int(0, count));
    } else if (count >= 1 && (stage % 50 == 0 || stage % 10 == 0)) {
        const int pos = engine::rng().range_int(0, count);
        // The chances look one short because the test is "at most": a draw from 0 to 99 has 50
        // values up to 49 and 20 values up to 19.
        const int chance = stage % 50 == 0 ? 49 : 19;
        if (engine::rng().range_int(0, 100) <= chance)
            place(pos);
    }
}

// The order matters: pools and log first, then the map with its paths, the own portal, towers, the
// deck's recall, the enemy side and the camera, and only then m_isFighting. The later steps read
// what the earlier ones set. The menu buttons and the music come last and do not affect the battle
// itself.
void ZUGameController::Reset()
{
    const int stage = ZULocalUser::Instance().GetCurrentFloor();
    Magic().ClearMagics();
    m_isFighting = false;
    m_isPreparing = true;
    m_isFlipBoss = false;
    // A battle that recorded nothing leaves no hash behind. The hash must be taken before the log
    // is cleared.
    if (!m_battleLog.Records().empty())
        m_pastBattleHashes.push_back(m_battleLog.Hash());
    m_battleLog.Clear();
    // Both pools are emptied before they are refilled, so they do not keep entries made for the
    // previous battle or grow with each Reset.
    m_effectPool.Clear();
    LoadEffect(NUM_EFFECTS);
    m_abilityPool.Clear();
    LoadBTAbility(NUM_ABILITIES);

    m_mapName = ChooseMapName();
    // This must be known before anything is placed: ResetPortal turns the portal by it and
    // SpawnMinion chooses the side on which enemies appear.
    m_isFlipBoss = m_mapName == "ice_b_1" || m_mapName == "canyon_d_1";
    // m_isFighting is still false on this way out, so IsMagicCastAllowed keeps refusing casts when
    // there is no map.
    if (!BuildMap(m_mapName)) {
        m_isPreparing = false;
        return;
    }
    // SpawnMinion places own minions around m_hero and falls back to the origin without it, so the
    // portal has to stand before the deck starts its recall.
    m_hero = ResetPortal(Defs::ZUALLY_TYPE::ALLIANCE, static_cast<int>(ZUPortal::TYPE_PORTAL::NORMAL));
    PlaceTowers(stage);
    Deck().StartRecallMinions();
    ZUEnemyController& enemies = *m_enemyC.get();
    switch (m_typeIngame) {
    case TYPE_INGAME::PVP:
        enemies.ResetForPVP();
        m_enemyHero = ResetPortal(Defs::ZUALLY_TYPE::ENEMY, static_cast<int>(ZUPortal::TYPE_PORTAL::NORMAL));
        break;
    case TYPE_INGAME::DUNGEON:
        enemies.ResetForDungeon(m_dungeonNum, m_dungeonSubNum, m_dungeonDiffculty);
        m_enemyHero = enemies.RecallBoss(m_dungeonNum, m_dungeonSubNum, m_dungeonDiffculty);
        if (!m_enemyHero) {
            // Without a leader the battle would count as won at once.
            spdlog::error("ZUGameController: dungeon {} has no boss; a portal leads the enemy side", m_dungeonNum);
            m_enemyHero = ResetPortal(Defs::ZUALLY_TYPE::ENEMY, static_cast<int>(ZUPortal::TYPE_PORTAL::NORMAL));
        }
        // On a flipped map the boss faces the other way. Only a leader that is a minion is turned
        // here, since a portal already got its direction in ResetPortal.
        if (m_isFlipBoss)
            if (IMinion* boss = AsMinion(m_enemyHero.get()))
                boss->SetHead(false);
        Dungeons().ReadyGo(m_dungeonNum, m_dungeonSubNum, m_dungeonDiffculty);
        break;
    case TYPE_INGAME::STAGE: {
        enemies.ResetForFloor();
        // 100 is tested before 50 because it divides by both: floor 200 gets BOSS_100, 250 gets
        // BOSS_50 and 210 the normal portal.
        const auto kind = stage % 100 == 0  ? ZUPortal::TYPE_PORTAL::BOSS_100
                          : stage % 50 == 0 ? ZUPortal::TYPE_PORTAL::BOSS_50
                                            : ZUPortal::TYPE_PORTAL::NORMAL;
        m_enemyHero = ResetPortal(Defs::ZUALLY_TYPE::ENEMY, static_cast<int>(kind));
        // The flag holds the boxes back for one stage battle only. It is cleared right after, so
        // the next stage battle places them again.
        if (!isBeforeDungeonFail)
            Boxes().ResetBoxPos(m_boxPositions);
        isBeforeDungeonFail = false;
        break;
    }
    }
    // Needs both the map picture and the paths, so it cannot come before BuildMap.
    PlaceBattleCamera();
    m_idForAbility = 0;
    m_isFighting = true;

    ZULocalUser& user = ZULocalUser::Instance();
    const bool first = user.GetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START);
    const bool fifty = user.GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50);
    // At most one tutorial is started here, and none while another is showing. The first-game one
    // goes ahead of the stage 50 one, which waits for floor 30.
    if (!first && !Tutorial().IsShow())
        Tutorial().ShowTutorial(TUTORIAL_INDEX::FIRST_GAME_START, 1.0f);
    else if (!fifty && stage >= 30 && !Tutorial().IsShow())
        Tutorial().ShowTutorial(TUTORIAL_INDEX::FIRST_STAGE50, 1.0f);
    TabStart* tabs = engine::find_first<TabStart>();
    UserInfo* userInfo = FindUserInfo();
    if (tabs && userInfo)
        ApplyStage50Lock(*tabs, *userInfo, Pvp().IsSetPvpInfo());
    // The battle screen's daily-quest button opens the daily quests.
    if (engine::GameObject* obj = engine::find_path("IdleGameUI/MainScreen/BattleView/BtnDailyQuest"))
        if (engine::Button* button = obj->get<engine::Button>()) {
            // Reset runs for each battle and the button outlives it, so without clearing, the
            // handlers would pile up and one click would open the popup several times.
            button->on_click.remove_all();
            button->on_click.add([] {
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::DAILY_QUEST, 0, engine::Value(int32_t{0}));
            });
        }

    // The battle screen's PVP button enters the league once stage 50 is done.
    if (engine::GameObject* obj = engine::find_path("IdleGameUI/MainScreen/BattleView/BtnPvp"))
        if (engine::Button* button = obj->get<engine::Button>()) {
            button->on_click.remove_all();
            // The handler is chosen by the flag as it stands now. If the stage 50 tutorial is
            // finished during this battle, the button keeps its refusal until the next Reset.
            if (fifty)
                button->on_click.add([this] {
                    // Unlike the stage 50 flag, this one is read at the click, so the PVP tutorial
                    // stops appearing as soon as it is marked done.
                    if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PVP))
                        Tutorial().ShowTutorial(TUTORIAL_INDEX::FIRST_PVP, 0.03f);
                    Pvp().RequestPVPEnter();
                });
            else
                button->on_click.add([] {
                    if (PopupManager* pm = PopupManager::Instance())
                        pm->Show(POPUP::COMMON, 0,
                                 ZULambdaNotice::Message(PopupCommon::DESC::PVP_NOT_ALLOW_UNTIL_ONE_REBIRTH));
                });
        }

    if (engine::AudioSource* bgm = game_object().get<engine::AudioSource>()) {
        const char* wanted = m_typeIngame == TYPE_INGAME::PVP       ? "sound/bgm_pvp"
                             : m_typeIngame == TYPE_INGAME::DUNGEON ? "sound/bgm_dungeon"
                             : Deck().HasMinionWithSpecailBGM()     ? "sound/bgm_special"
                                                                    : "sound/bgm_normal";
        // A stage battle that wants the clip already set leaves it alone, so the music runs on
        // from floor to floor. PVP and dungeon battles start theirs from the beginning each time.
        if (m_typeIngame != TYPE_INGAME::STAGE || bgm->clip() != wanted) {
            bgm->stop();
            bgm->set_clip(wanted);
            bgm->play();
        }
    }
}

// Gives the camera the map's size and starts it at the first point of path 1, where the own portal
// stands. Nothing happens when the map or the path is missing.
void ZUGameController::PlaceBattleCamera()
{
    if (ZUMap* map = m_map.get(); map && m_pathC.get()) {
        const Vector4 wh = map->GetWH();
        DraggableCamera::ForBattle().ResetMapInfo(wh.x, wh.y, m_pathC->GetPosFirstPos(1));
    }
}
