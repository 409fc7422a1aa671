#pragma once
// The game's compiled-in constants, cost tables by rank, movement speeds and
// the enumerations every subsystem shares. Read-only: nothing here changes
// during a run except the store addresses, which are deployment settings.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Defs {

// ---- Ranks, levels, reinforcement -------------------------------------------
inline constexpr int32_t MAX_RANK_MINION = 8;
inline constexpr int32_t MAX_RANK_RELIC = 8;
inline constexpr int32_t MAX_LEVEL_MINION = 2000;
inline constexpr int32_t MAX_REINFORCE_MINION = 3000;
inline constexpr int32_t MAX_BASE_LEVEL = 10000;
inline constexpr int32_t MAX_REINFORCE_RELIC = 20;
inline constexpr int32_t BASE_LEVEL_MINION = 800;
inline constexpr int32_t BASE_REINFORCE_MINION = 1300;
inline constexpr int32_t UNIT_REINFORCE_MINION_PER_REBIRTH = 100;

// ---- Deck and inventory capacities ------------------------------------------
inline constexpr int32_t MAX_MINIONS_PER_DECK = 12;
inline constexpr int32_t MAX_RELIC_PER_DECK = 10;
inline constexpr int32_t NUM_DECK_BASE = 5;
inline constexpr int32_t NUM_RELIC_BASE = 4;
inline constexpr int32_t MAX_LEVEL_MINION_DECK = 7;
inline constexpr int32_t MAX_LEVEL_RELIC_DECK = 6;
inline constexpr int32_t NUM_INVEN_MINION_BASE = 10;
inline constexpr int32_t NUM_INVEN_RELIC_BASE = 8;
inline constexpr int32_t UNIT_ADD_INVEN_MINION = 5;
inline constexpr int32_t UNIT_ADD_INVEN_RELIC = 4;
inline constexpr int32_t MAX_LEVEL_MINION_INVEN = 28;
inline constexpr int32_t MAX_LEVEL_RELIC_INVEN = 35;
inline constexpr int32_t DIA_ONE_MINION_DECK = 100;
inline constexpr int32_t DIA_ONE_MINION_INVEN = 50;
inline constexpr int32_t DIA_ONE_RELIC_INVEN = 50;
inline constexpr int32_t MAX_COST_INVEN = 1200;

// ---- Shops, tickets and refreshes -------------------------------------------
inline constexpr int32_t MAX_NUM_MINION_SHOP = 5;
inline constexpr int32_t MAX_NUM_RELIC_SHOP = 10;
inline constexpr int32_t MAX_TICKET_RELIC_MINION = 1;
inline constexpr int32_t TIME_REFRESH_TOKEN = 3600;
inline constexpr int32_t NUM_DIA_FOR_REFRESH = 100;
inline constexpr int32_t COST_MINION_DIA = 5000;
inline constexpr int32_t COST_RELIC_DIA = 5000;

// ---- Buffs ------------------------------------------------------------------
inline constexpr int32_t COST_UNIT_BUFF = 100;
inline constexpr int32_t MAX_BUFF_STAGE_SKIP = 20;
inline constexpr int32_t MAX_BUFF_SPEED5 = 20;
inline constexpr int32_t MAX_BUFF_STAGE_JUMP = 30;
inline constexpr int32_t MAX_BUFF_OFFLINE_SPEED_UP = 300;
inline constexpr int32_t BUFF_EFFECT_UNIT_SKIP_STAGE = 2;
inline constexpr int32_t UNIT_BUFF_REBIRTH_QUEST_GOLD_INCREASE = 50;
inline constexpr int32_t UNIT_BUFF_REBIRTH_QUEST_TIME_DECREASE = 5;
inline constexpr int32_t UNIT_BUFF_REBIRTH_QUEST_UPGRADE_COST_DECREASE = 6;

// ---- Stages and rebirth -----------------------------------------------------
inline constexpr int32_t STAGE_NUM_CAN_REBIRTH = 30;
inline constexpr int32_t STAGE_UNIT_NUM = 10;
inline constexpr int32_t MAX_STAGE_MANUAL_EDIT = 30;
inline constexpr int32_t FIRST_REWARD_REBIRTH = 1000;
inline constexpr int32_t COST_REBIRTH_DOUBLE_REWARD = 500;
inline constexpr int32_t COST_WITHDRAW_MEDAL = 100;
inline constexpr int32_t MAX_TIP = 19;

// ---- Dungeons ---------------------------------------------------------------
inline constexpr int32_t NUM_DUNGEON_TICKET_BASE = 1;
inline constexpr int32_t COST_MAKE_DUNGEON_TICKET_BY_ONE = 20;
inline constexpr int32_t TIME_REFRESH_DUNGEON_TOKEN = 600;
inline constexpr int32_t TIME_DUNGEON_OPEN = 86400;
inline constexpr int32_t TIME_DUNGEON_SEARCH = 28800;
inline constexpr int32_t TIME_DUNGEON_ING = 150;
inline constexpr int32_t MAX_DUNGEON = 5;
inline constexpr int32_t MAX_SUB_DUNGEON = 10;
inline constexpr int32_t MAX_DIFFICULTY_DUNGEON = 6;
inline constexpr int32_t MAX_NUM_DUNGEON_MINION_KIND = 6;
inline constexpr int32_t COST_FREE_SEARCH_DUNGEON = 200;

// ---- PVP --------------------------------------------------------------------
inline constexpr int32_t NUM_PVP_TICKET = 5;
inline constexpr int32_t TIME_REFRESH_PVP_TICKET = 1800;
inline constexpr int32_t TIME_PVP_ING = 150;
inline constexpr int32_t COST_MAKE_PVP_TICKET_FULL = 150;
inline constexpr int32_t MAX_LEAGUE_GROUND = 18;
inline constexpr int32_t REWARD_DIA_FOR_PVP_WIN = 10;
inline constexpr int32_t REWARD_DIA_FOR_PVP_HORNOR = 15;

// ---- Magic ------------------------------------------------------------------
inline constexpr int32_t MAX_AVAILABLE_MAGICS = 3;
inline constexpr int32_t TOTAL_MAGICS = 10;
inline constexpr int32_t MAX_MAGIC_LEVEL = 10;
inline constexpr int32_t COST_MAGIC_SLOT = 500;
inline constexpr int32_t COST_RELEASE_MAGIC = 10;

// ---- Battle -----------------------------------------------------------------
inline constexpr int32_t SPAWN_TIME = 18;
inline constexpr int32_t BASE_NEEDED_NUM_RANGE_WEAPON = 2;
inline constexpr int32_t BASE_NEEDED_NUM_EFFECTS_PER_GAME = 48;
inline constexpr int32_t NORMAL_SPEED_INDEX = 5;

// ---- Single-precision tuning values -----------------------------------------
inline constexpr float RATIO_REINFORCE_EFFECT = 1.3f;
inline constexpr float DELAY_BASE_MAGIC = 90.0f;
inline constexpr float RADIUS_BROAD_ATTACK = 300.0f;
inline constexpr float TIME_FOR_DOT_DAMEGE_HEAL = 0.2f;
inline constexpr float HP_RATIO_BERSERK_FOR_ORC = 0.4f;
inline constexpr float DODGE_RATIO_FOR_ELF = 0.2f;
inline constexpr float DISTANCE_FOR_PROVOKE_DOUBLE = 122500.0f; // 350 squared

// A marker kept for old saves' sake; nothing reads it.
inline constexpr int32_t MAGIC_NUMBER_FIRST_TIME = 0x5A550001;

// ---- Cost tables by rank 0..7 -----------------------------------------------
// Medal price of a shop minion, and the medals a sold minion returns on top of
// those of its reinforcement.
inline constexpr std::array<int32_t, 8> COST_MINION = {80, 300, 1000, 5000, 7500, 10000, 12500, 15000};
// Dia price of evolving a minion.
inline constexpr std::array<int32_t, 8> COST_REVOLUTION = {100, 200, 350, 700, 1500, 2500, 3500, 5500};
// Dia price of evolving a relic.
inline constexpr std::array<int32_t, 8> COST_REVOLUTION_RELIC = {50, 100, 200, 500, 1000, 1500, 2500, 4000};

// ---- Enumerations -----------------------------------------------------------
// Scoped, so the many NONE and MAX members do not collide; `Index` gives the
// integer where a value is used as a position or stored.

enum class DUNGEON_INDEX : int32_t { FIRE_0 = 0, ICE_1 = 1, WIND_2 = 2, LIGHT_3 = 3, DARK_4 = 4, MAX = 5 };

enum class SPEED_INDEX : int32_t {
    SLOW_MAX = 0, SLOW_VERY = 1, SLOW = 2, SLOW_LITTLE = 3, NORMAL_SLOW = 4, NORMAL = 5,
    NORMAL_FAST = 6, FAST_LITTLE = 7, FAST = 8, FAST_VERY = 9, FAST_MAX = 10
};

enum class SIZE_HP_BAR : int32_t { MIN = 1, SMALL = 2, NORMAL = 3, BIG = 4, VERY_BIG = 5, TOO_BIG = 6, MAX = 7 };

enum class LANG : int32_t { KOR = 0, ENG = 1 };

enum class MAGIC_INDEX : int32_t {
    NONE = -1, SPAWN_MINION = 0, RAIN_ARROW = 1, HEAL = 2, FREEZE = 3, SHIELD_PHYSIC = 4,
    METEO = 5, SHIELD_MAGIC = 6, TELEPORT = 7, MORPH = 8, SILENCE = 9, MAX = 10
};

enum class GEAR_INDEX : int32_t {
    NONE = -1, SWORD = 0, GLOVES = 1, HELMET = 2, ARMOR = 3, CAPE = 4, BOOTS = 5,
    RING = 6, NECK = 7, BOOK = 8, GEM = 9, MAX = 10
};

enum class ZUALLY_TYPE : int32_t { ERROR = 0, ALLIANCE = 1, ENEMY = 2, NEUTRAL = 3 };

enum class SPECIES : int32_t { HUMAN = 0, ELF = 1, ORC = 2, UNDEAD = 3, MAX = 4 };

enum class TARGET_ABILITY : int32_t {
    NEAR = 0, ENEMY_MINIONS = 1, ENEMYS = 2, ONE_OF_ENEMYS = 3, MY_MINIONS = 4, MY_ACTORS = 5, ONE_OF_MY_ACTOR = 6
};

enum class TYPE_EFFECT : int32_t {
    NONE = 0, HEAL = 1, SHIELD_PHYSIC = 2, SHIELD_MAGIC = 3, SPEED_UP = 4, SPEED_DOWN = 5, STUN = 6,
    POISON = 7, FREEZE = 8, DAMAGE = 9, UNSPEED_DOWN = 10, UNSTUN = 11, UNPOISON = 12, UNFREEZE = 13, MAX = 14
};

enum class TYPE_ADDITIONAL_EFFECT : int32_t { ATK = 0, SPEED = 1 };

enum class TYPE_ABILIY : int32_t { NONE = 0, TARGET = 1, GLOBAL = 2, AREA = 3 };

enum class TYPE_SPAWN : int32_t {
    INSTANCE = 0, REGION = 1, SNIPE_ENEMY_MINION = 2, SNIPE_ENEMY = 3, SNIPE_ALLIANCE_SERVANT = 4, SNIPE_ALLIANCE = 5
};

enum class MODE_CURSOR : int32_t { Normal = 0, Sniper = 1, Region = 2 };

enum class TYPE_WEAPON_OF_RANGE : int32_t { NONE = 0, ARROW = 1, SPEAR = 2, AX = 3, TYPE_WEAPON_OF_RANGE_TOTAL = 4 };

enum class KIND_NOTIFY : int32_t { BIRTH = 0, MAX = 1 };

enum class TYPE_ATTACK : int32_t { DIRECT = 0, ADDICTION = 1, DELAY_ATTACK = 2, Max = 3 };

enum class TYPE_TARGET_SKILL : int32_t {
    NONE = 0, ENEMY_ALONE = 1, ENEMY_REGION = 2, ALLIANCE_ALONE = 3, ALLIANCE_REGION = 4, Max = 5
};

// Effect kinds of relics and quest buffs; also the positions of the per-effect
// sums of the relic and enemy controllers. The species kinds lie at
// HUMAN_ATK_INCREASE + 3 x species + k (k: 0 attack, 1 defence, 2 hit points).
enum class RELIC_EFFECT : int32_t {
    NONE = -1,
    QUEST_GOLD_INCREASE = 0, QUEST_TIME_DECREASE = 1, QUEST_OPEN_DECREASE = 2, QUEST_UPGRADE_COST_DECREASE = 3,
    SPAWN_TIME_DECREASE = 4,
    ATK_INCREASE = 5, DEF_INCREASE = 6, HP_INCREASE = 7,
    MELEE_ATK_INCREASE = 8, MELEE_DEF_INCREASE = 9, MELEE_HP_INCREASE = 10,
    RANGER_ATK_INCREASE = 11, RANGER_DEF_INCREASE = 12, RANGER_HP_INCREASE = 13,
    HUMAN_ATK_INCREASE = 14, HUMAN_DEF_INCREASE = 15, HUMAN_HP_INCREASE = 16,
    ELF_ATK_INCREASE = 17, ELF_DEF_INCREASE = 18, ELF_HP_INCREASE = 19,
    ORC_ATK_INCREASE = 20, ORC_DEF_INCREASE = 21, ORC_HP_INCREASE = 22,
    UNDEAD_ATK_INCREASE = 23, UNDEAD_DEF_INCREASE = 24, UNDEAD_HP_INCREASE = 25,
    COST_MINION_UPGRADE_DECREASE = 26,
    MAX = 27
};

// The integer value of an enumeration member, for positions and storage.
template <class E>
constexpr std::underlying_type_t<E> Index(E e) { return static_cast<std::underlying_type_t<E>>(e); }

// ---- Other tables -----------------------------------------------------------
// Movement speeds in units per second, by SPEED_INDEX.
inline constexpr std::array<float, 11> SPEED = {20, 40, 65, 100, 130, 170, 210, 220, 230, 250, 270};
// Minions that are hidden units.
inline constexpr std::array<int32_t, 3> INDEX_UNIT_NINJA = {8, 13, 119};
// Minions that carry a bomb.
inline constexpr std::array<int32_t, 2> INDEX_UNIT_BOMBMAN = {23, 28};
// Animation trigger names of the status effects' visuals, by TYPE_EFFECT.
inline constexpr std::array<std::string_view, 14> STR_TYPE_EFFECT = {
    "NONE_EFFECT", "HEAL", "SHIELD_PHYSIC", "SHIELD_MAGIC", "SPEED_UP", "SPEED_DOWN", "STUN",
    "POISON", "FREEZE", "DAMAGE", "UNSPEED_DOWN", "UNSTUN", "UNPOISON", "UNFREEZE"};

struct StateColor {
    float r, g, b, a;
};
// Colours by state; kept with the constants, nothing reads them yet.
inline constexpr std::array<StateColor, 7> m_colorsForState = {{
    {1.0f, 0.0f, 0.0f, 1.0f},  // red
    {0.8f, 0.4f, 0.2f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},  // yellow
    {0.0f, 1.0f, 0.0f, 1.0f},  // green
    {0.0f, 0.0f, 1.0f, 1.0f},  // blue
    {0.0f, 0.0f, 0.4f, 1.0f},
    {1.0f, 0.0f, 1.0f, 1.0f},  // magenta
}};

// Each table covers its enumeration or rank range.
static_assert(SPEED.size() == static_cast<size_t>(SPEED_INDEX::FAST_MAX) + 1);
static_assert(STR_TYPE_EFFECT.size() == static_cast<size_t>(TYPE_EFFECT::MAX));
static_assert(COST_MINION.size() == MAX_RANK_MINION && COST_REVOLUTION.size() == MAX_RANK_MINION);
static_assert(COST_REVOLUTION_RELIC.size() == MAX_RANK_RELIC);

// ---- Rules ------------------------------------------------------------------
// Level cap of a minion of the rank: 800 + 100 x rank.
constexpr int32_t GetMaxLevelRank(int32_t rank) { return BASE_LEVEL_MINION + 100 * rank; }
// Reinforcement cap of a minion of the rank: 1300 + 100 x rank.
constexpr int32_t GetMaxReinforceRank(int32_t rank) { return BASE_REINFORCE_MINION + 100 * rank; }
// The species barred from a dungeon: ice humans, wind elves, light orcs, dark
// undead. Fire and any unknown index bar none (SPECIES::MAX).
SPECIES GetDungeonBan(int32_t dungeonIndex);
// SPEED[index], the index clamped to 0..10 first.
float GetSpeed(int32_t speedIndex);

// ---- Store addresses (deployment settings) ----------------------------------
// Never compiled into logic: the app's settings replace the harmless defaults
// at start-up.
struct StoreSettings {
    std::string urlUpdate = "https://example.com/store";                     // the game's store page
    std::string storeDetailsUrl = "https://example.com/store/details?id=";   // app details, off Android
};
const StoreSettings& GetStoreSettings();
void SetStoreSettings(StoreSettings settings);
// The game's page in the platform's app store.
const std::string& URL_UPDATE();

#ifdef __ANDROID__
inline constexpr bool IS_ANDROID = true;
#else
inline constexpr bool IS_ANDROID = false;
#endif

// The app-store address of a package: "market://details?id=" + package on
// Android, the store's details address + package elsewhere.
std::string GetGooglePlayAddress(std::string_view packageName, bool android = IS_ANDROID);
// Opens the package's store page through `openUrl` (the application service
// that opens web pages; it is handed in until that service exists).
void OpenGooglePlay(std::string_view packageName, const std::function<void(const std::string&)>& openUrl);

} // namespace Defs

// Kinds of static data; no operation uses their values.
enum class DB : int32_t { MINION = 0, TOWER = 1, MAGIC = 2, EFFECT = 3, QUEST = 4, RELIC = 5, MAX = 6 };
// Kinds of statistics; no operation uses their values.
enum class SPEC : int32_t { ATK_PHYSIC = 0, ATK_MAGIC = 1, HP = 2, DEF_PHYSIC = 3, DEF_MAGIC = 4, MAX = 5 };
