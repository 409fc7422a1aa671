#pragma once
// The game's built static data file ("db/zudb"), read by the backend so that
// it prices and checks requests from the same tables the game plays with.
// Loaded once, on first use; a file that is missing or fails verification
// leaves it empty (logged), and the requests that need it are refused.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace ZU_DB {
struct ZUDB;
}

namespace backend {

class GameDataFile {
public:
    // The build's own data file, the default of every backend.
    static std::string DefaultPath();

    explicit GameDataFile(std::string path);

    // False when the file could not be read or is not the game's data.
    bool IsLoaded() const;
    int32_t MinionCount() const;
    // The rank of a minion row, -1 outside the table.
    int32_t MinionRank(int32_t index) const;
    // True when the minion row has a revolution recipe.
    bool CanEvolve(int32_t index) const;
    // The relic table (0 rows when the file has none); the rank of a relic
    // row, -1 outside the table; whether it has a revolution recipe.
    int32_t RelicCount() const;
    int32_t RelicRank(int32_t index) const;
    bool CanRevolveRelic(int32_t index) const;

private:
    const ZU_DB::ZUDB* Db() const;

    std::string m_path;
    mutable std::once_flag m_once;
    mutable std::vector<uint8_t> m_bytes;
    mutable const ZU_DB::ZUDB* m_db = nullptr;
};

} // namespace backend
