#pragma once
// The data build tool: turns the designers' tab-separated sheets into the
// game's static data file ("db/zudb", FlatBuffers root ZUDB, identifier
// "ZUDB"), and dumps such a file back for a look.
//
// Sheets are read from a data folder, each under its fixed name below
// ("<dir>/db/DB - questDB.tsv" ...). Any sheet error stops the build with a
// ZUDBMakerError naming the sheet, line and cell; nothing is written then.
// The tool writes nothing but the one output file it is given.
#include "data/SheetTable.h"
#include "data/ZUDBMakerRecords.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

class ZUDBMaker {
public:
    static constexpr const char* QUEST_CSV = "db/DB - questDB.tsv";
    static constexpr const char* MINION_CSV = "db/DB - Japan - zaff minionDB.tsv";
    static constexpr const char* RELIC_CSV = "db/DB - Kakao - relicDB.tsv";
    static constexpr const char* TOWER_CSV = "db/DB - towerDB.tsv";
    static constexpr const char* MAGIC_CSV = "db/DB - magicDB.tsv";
    static constexpr std::array<const char*, 5> DUNGEON_CSV = {
        "db/DB - dungeonDB0.tsv", "db/DB - dungeonDB1.tsv", "db/DB - dungeonDB2.tsv",
        "db/DB - dungeonDB3.tsv", "db/DB - dungeonDB4.tsv"};
    static constexpr const char* REV_MINION_CSV = "db/DB - Japan - zaff revMinionDB.tsv";
    static constexpr const char* REV_RELIC_CSV = "db/DB - Kakao - revRelicDB.tsv";
    static constexpr const char* STAGE_CSV = "db/DB - stageDB.tsv";
    static constexpr const char* COST_GOLD_CSV = "db/DB - costGoldDB.tsv";
    static constexpr const char* FILE_NAME = "zudb.csv";
    static constexpr const char* FILE_SIGNATURE = "vornek";
    static constexpr int32_t BASE_LEVUP_START = 1000;
    static constexpr int32_t RATIO_LEVUP = 30;

    // Curve and table sizes the game addresses.
    static constexpr int NUM_COST_REINFORCE = 3000;
    static constexpr int NUM_COST_LEVUP = 2000;
    static constexpr int NUM_LEVUP_BASE = 10000;
    static constexpr int NUM_RANK = 8;
    static constexpr int MAX_STAGE_PAIRS = 10;
    static constexpr int MAX_REV_LIST = 6;
    static constexpr int MAX_DUNGEON_PAIRS = 3;

    // A big number F x 1000^J.
    struct NumJisuST {
        int32_t F = 0;
        int32_t J = 0;
    };
    // A key point of the gold level-up cost sheet.
    struct CostGoldLevel {
        int32_t _index = 0; // level
        int32_t _f = 0;
        int32_t _j = 0;
    };

    // dataDir holds the sheets under their names above; progress, warnings
    // and logged errors go to log.
    ZUDBMaker(std::filesystem::path dataDir, std::ostream& log);

    // Computes the curves, reads every sheet and returns the finished file.
    std::vector<uint8_t> Build();
    // Build, then write the bytes to outFile in one piece.
    void Save(const std::filesystem::path& outFile);
    // Writes bytes to outFile, replacing it; a failed write leaves no file
    // and throws ZUDBMakerError. Logs the "SAVED" line.
    static void WriteFile(const std::filesystem::path& outFile, const std::vector<uint8_t>& bytes, std::ostream& log);
    // Reads a data file back, tests its identifier and structure and writes
    // the dump. Throws ZUDBMakerError when the file is missing or unusable.
    static void Load(const std::filesystem::path& file, std::ostream& out);
    // The dump of a buffer that has passed the identifier and verifier tests.
    static void Dump(const uint8_t* data, std::size_t size, std::ostream& out);

    // Curves, each replacing its table.
    void CalcSpecMinion();
    void CalcUpgradeCostMinion();
    void CalcReinforceCostMinion();

    // Sheet readers, in the order Build runs them (later sheets name minions
    // and relics of earlier ones).
    void LoadQuestCSV();
    void LoadMinionCSV();
    void LoadRelicCSV();
    void LoadTowerCSV();
    void LoadMagicCSV();
    void LoadDungeonCSV(int indexDungeon, const std::string& dungeonFileName);
    void LoadRevMinionCSV();
    void LoadRevRelicCSV();
    void LoadStageCSV();

    // Results, for tests and tools.
    const std::vector<int32_t>& CostReinforceList() const { return m_costReinforceList; }
    const std::vector<NumJisuST>& CostLevUpList() const { return m_costLevUpList; }
    const std::vector<NumJisuST>& LevUpBaseList() const { return m_levUpBaseList; }

private:
    std::vector<uint8_t> Serialise() const;
    void LogError(const std::string& message);
    void LoadRevCSV(const char* fileName, const char* missingMessage, const char* mapName,
                    const std::map<std::string, int32_t>& nameMap, bool skipEmptyTarget,
                    std::map<int32_t, std::vector<int32_t>>& out);
    int32_t FindName(const SheetTable& sheet, const SheetTable::Row& row, std::size_t cell,
                     const std::map<std::string, int32_t>& nameMap, const std::string& message);

    std::filesystem::path m_dataDir;
    std::ostream& m_log;

    std::map<std::string, int32_t> m_minionNameMap;
    std::map<std::string, int32_t> m_relicNameMap;
    std::vector<zudbmaker::ZUParamStage> m_stageCSV;
    std::map<int32_t, zudbmaker::ZUParamQuest> m_questCSV;
    std::map<int32_t, zudbmaker::ZUParamServant> m_servantCSV;
    std::array<std::vector<int32_t>, NUM_RANK> m_minionRankList;
    std::map<int32_t, zudbmaker::ZUParamRelic> m_relicCSV;
    std::array<std::vector<int32_t>, NUM_RANK> m_relicRankList;
    std::map<int32_t, zudbmaker::ZUParamTower> m_towerCSV;
    std::map<int32_t, zudbmaker::ZUParamMagic> m_magicCSV;
    std::map<int32_t, std::vector<zudbmaker::ZUParamMagicLevel>> m_magicLevelCSV;
    std::map<int32_t, std::map<int32_t, zudbmaker::ZUParamDungeon>> m_dungeonCSV;
    std::map<int32_t, std::vector<int32_t>> m_revMinionCSV;
    std::map<int32_t, std::vector<int32_t>> m_revRelicCSV;
    std::vector<int32_t> m_costReinforceList;
    std::vector<NumJisuST> m_costLevUpList;
    std::vector<NumJisuST> m_levUpBaseList;
};
