#pragma once
// The game's static data for the whole run: the tables of the data file
// "db/zudb", the lists and maps derived from them at load, the stage enemy
// lists and the texts of the chosen language. One instance, created and
// loaded on first access; afterwards it only answers queries.
//
// A data file that is missing, not a ZUDB file, fails the FlatBuffers
// verifier or lacks a table the game reads is not loaded: the error is
// logged naming "db/zudb", IsLoaded() is false and GetLoadError() says why.
// The game cannot go on then; start-up checks IsLoaded() after the first
// Instance() and stops instead of entering the main scene. Every query still
// answers safely in that state: counts are 0, row getters give an all-zero
// row, "or none" queries give null or -1, and texts give their keys.
//
// The verifier checks structure, not content, so every row number, count and
// index read from the file is bound-checked here as well.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/StageMinion.h"
#include "data/SystemLanguage.h"
#include "data/ZUDB_generated.h"
#include "data/ZUDouble.h"
#include "data/ZULocalizedTexts.h"
#include "data/ZUStageEnemies.h"

class ZUDataManager {
public:
    static constexpr int NUM_RANKS = 8;
    static constexpr int NUM_SPECIES = 4;
    static constexpr int NUM_DUNGEONS = 5;
    static constexpr int LEVELS_PER_MAGIC = 10;

    // Where the language choice comes from. By default: preference "lang"
    // (-1: not chosen yet) and the device language of the running engine::App;
    // without an app, "lang" is kept in memory and the device is English.
    // Tests replace them; set before the first Instance(). Empty members keep
    // the current hook.
    struct LanguageHooks {
        std::function<int32_t()> readLang;              // preference "lang", -1 when absent
        std::function<void(int32_t)> storeLang;         // stores a first-start choice
        std::function<SystemLanguage()> systemLanguage; // the device's language
    };
    static void SetLanguageHooks(LanguageHooks hooks);
    static void RestoreDefaultLanguageHooks();

    // The single instance; the first call loads everything.
    static ZUDataManager& Instance();
    // Drops the instance, so the next Instance() loads again (tests, after a
    // change of content folder).
    static void ResetInstance();

    ZUDataManager(const ZUDataManager&) = delete;
    ZUDataManager& operator=(const ZUDataManager&) = delete;
    ~ZUDataManager();

    bool IsLoaded() const { return m_loaded; }
    const std::string& GetLoadError() const { return m_loadError; }

    // ---- Rows -----------------------------------------------------------
    // Clamped queries: an index past the end gives the last row, a negative
    // one the first. Unclamped ones (quests, towers) give an all-zero row for
    // an index outside the table, with a warning. An empty table gives the
    // all-zero row.
    const ZU_DB::MinionParam& GetMinionInfo(int32_t index) const;
    int32_t GetTotalMinionCount() const;
    int32_t GetMinionMaxIndex() const;
    const ZU_DB::RelicParam& GetRelicInfo(int32_t index) const;
    int32_t GetRelicNum() const;
    const ZU_DB::QuestParam& GetQuestInfo(int32_t index) const;
    int32_t GetQuestsNum() const;
    const ZU_DB::MagicParam& GetMagicInfo(int32_t index) const;
    int32_t GetMagicCount() const;
    // Parameters of level lev of a magic (row magicIndex x 10 + lev); zeros
    // and false when that row does not exist.
    bool GetParamFromLev(int32_t magicIndex, int32_t lev, int32_t& p0, int32_t& p1, int32_t& p2) const;
    const ZU_DB::TowerParam& Get_Tower_Info(int32_t index) const;
    // Row index (stage + 10 x difficulty) of dungeon 0..4; null for any other
    // dungeon or a row outside its table.
    const ZU_DB::DungeonParam* GetDungeonParam(int32_t dungeonNum, int32_t index) const;

    // ---- Costs and curves ------------------------------------------------
    // Medal cost of the next reinforcement at the level (clamped).
    int32_t GetCostReinforceMinion(int32_t reinforce) const;
    // Sum of the step costs from, from+1, ..., to-1; 0 when from >= to. Steps
    // past the table cost the last entry, as GetCostReinforceMinion does.
    ZUDouble GetCostReinforce_from_to(int32_t from, int32_t to) const;
    // Reinforcement steps from level 0 that the amount pays for; at most the
    // table's length.
    int32_t GetPossibleReinfoce_byMedalCost(const ZUDouble& medal) const;
    // Gold cost of one level-up: the level's base pair x (200 x rank + 200) / 1000.
    ZUDouble GetCostLevup1(int32_t rank, int32_t lev) const;
    // Level base value at lev + trunc(reinforce x 1.3f), clamped to the table.
    ZU_DB::NumJisu GetLevelBaseValue(int32_t reinforce, int32_t lev) const;

    // ---- Random picks (the shared game random source) ---------------------
    // -1 for an empty rank or a rank outside 0..7. A first pick among the rare
    // minions is drawn once more, and the second draw stands.
    int32_t GetRandomMinionIndex_fromRank(int32_t rank) const;
    int32_t GetRandomMinionIndex_fromRank_for_dailyQuest(int32_t rank) const;
    int32_t GetRandomRelicIndex_fromRank(int32_t rank) const;

    // ---- Revolution --------------------------------------------------------
    // The recipe of the item; null when it cannot evolve or has no row.
    const ZU_DB::RevParam* GetRevolutionMinionInfo(int32_t index) const;
    const ZU_DB::RevParam* GetRevolutionRelicInfo(int32_t index) const;
    // The items whose recipe uses the material; null when none does.
    const std::vector<int32_t>* GetListRevMinionIndex_ForMaterial(int32_t material) const;
    const std::vector<int32_t>* GetListRevRelicIndex_ForMaterial(int32_t material) const;
    // The first item (in table order) that evolves into index; -1 when none.
    int32_t GetRevMinionBeforeIndex(int32_t index) const;
    int32_t GetRevBeforeIndex(int32_t index) const;

    // ---- Derived lists -----------------------------------------------------
    // Minion / relic indices of a rank, from the rank strings; empty outside 0..7.
    const std::vector<int32_t>& GetMinionRankList(int32_t rank) const;
    const std::vector<int32_t>& GetRelicRankList(int32_t rank) const;
    // Candidates of generated stages by species and rank.
    const ZUStageEnemies::Candidates& GetCandidates() const { return m_hubo_species_rank_index; }

    // ---- Stage enemies -----------------------------------------------------
    // Both refill one shared list and return it; it is valid until the next
    // call of either. Stage < 1 has no row and gives an empty list.
    const std::vector<StageMinion>& GetStageMinions(int32_t stage);
    const std::vector<StageMinion>& GetDungeonEnemy(int32_t dungeonNum, int32_t index);
    int32_t GetRebirthReward(int32_t stage) const { return ZUStageEnemies::GetRebirthReward(stage); }
    void LoadStageMinion(int32_t count) { m_enemies.LoadStageMinion(count); }
    StageMinion ReuseStageMinion() { return m_enemies.ReuseStageMinion(); }
    void TrashStageMinion(StageMinion entry) { m_enemies.TrashStageMinion(entry); }
    void ClearStageMinionList() { m_enemies.ClearStageMinionList(); }
    const ZUStageEnemies& Enemies() const { return m_enemies; }

    // ---- Texts ---------------------------------------------------------------
    // The text of the key in the chosen language, or the key itself.
    std::string GetLocalizedString(std::string_view key) const { return m_localizedString.GetLocalizedString(key); }
    const ZULocalizedTexts& Texts() const { return m_localizedString; }
    // The language whose texts were loaded.
    LANGUAGE GetLanguage() const { return m_language; }
    std::string_view GetNationCode(SystemLanguage language) const;

private:
    ZUDataManager();

    void InitInfo();
    bool LoadAllZUDB();
    void Fail(std::string reason);
    void BuildRevolutionMaps(const flatbuffers::Vector<const ZU_DB::RevParam*>* rows, int32_t itemCount,
                             std::unordered_map<int32_t, std::vector<int32_t>>& materials,
                             std::unordered_map<int32_t, int32_t>& afterBefore);
    void BuildCandidates();
    void LoadTexts();

    const flatbuffers::Vector<const ZU_DB::MinionParam*>* Minions() const;
    const flatbuffers::Vector<const ZU_DB::RelicParam*>* Relics() const;

    static std::unique_ptr<ZUDataManager>& Slot();
    static LanguageHooks& Hooks();

    bool m_loaded = false;
    std::string m_loadError;
    std::vector<uint8_t> m_bytes; // the file; every view points into it

    const ZU_DB::ZUDB* m_db = nullptr;
    const ZU_DB::StageDB* m_stageDB = nullptr;
    const ZU_DB::UpgradeDB* m_upgradeDB = nullptr;
    const ZU_DB::QuestDB* m_questDB = nullptr;
    const ZU_DB::MinionDB* m_minionDB = nullptr;
    const ZU_DB::RelicDB* m_relicDB = nullptr;
    const ZU_DB::TowerDB* m_towerDB = nullptr;
    const ZU_DB::MagicDB* m_magicDB = nullptr;
    const ZU_DB::MagicLevelDB* m_magicLevDB = nullptr;
    std::array<const ZU_DB::DungeonDB*, NUM_DUNGEONS> m_dungeonDB{};
    const ZU_DB::RevMinionDB* m_revMinionDB = nullptr;
    const ZU_DB::RevRelicDB* m_revRelicDB = nullptr;

    std::array<std::vector<int32_t>, NUM_RANKS> m_minionRankList;
    std::array<std::vector<int32_t>, NUM_RANKS> m_relicRankList;
    std::unordered_map<int32_t, std::vector<int32_t>> _mapForMinionMaterials;
    std::unordered_map<int32_t, std::vector<int32_t>> _mapForRelicMaterials;
    std::unordered_map<int32_t, int32_t> _mapMinionRevAfterBefore;
    std::unordered_map<int32_t, int32_t> _mapRelicRevAfterBefore;
    ZUStageEnemies::Candidates m_hubo_species_rank_index;

    ZUStageEnemies m_enemies;
    ZULocalizedTexts m_localizedString;
    LANGUAGE m_language = LANGUAGE::NONE;
};
