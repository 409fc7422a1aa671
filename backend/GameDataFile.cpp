/*
 * Loads a FlatBuffers file into memory when a query first needs it and answers questions about
 * minion and relic rows from those bytes. Db() hands out a pointer into m_bytes, or null after a
 * failed load, so the buffer must stay unchanged once m_db is set. Row queries test the index
 * against the table's count first, and that count is 0 when the tables are absent.
 */
#include "backend/GameDataFile.h"

#include <fstream>
#include <iterator>

#include <spdlog/spdlog.h>

#include "data/ZUDB_generated.h"

#ifndef ZU_DEFAULT_DATA_FILE
#define ZU_DEFAULT_DATA_FILE "content/db/zudb"
#endif

namespace backend {

std::string GameDataFile::DefaultPath() { return ZU_DEFAULT_DATA_FILE; }

GameDataFile::GameDataFile(std::string path) : m_path(std::move(path)) {}

const ZU_DB::ZUDB* GameDataFile::Db() const
{
    // Concurrent first callers wait for a single load. A failed load returns normally and so uses
    // up the flag too: later calls get null without reading the file again.
    std::call_once(m_once, [this] {
        std::ifstream in(m_path, std::ios::binary);
        if (!in) {
            spdlog::error("backend: cannot read the game data file {}", m_path);
            return;
        }
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        flatbuffers::Verifier verifier(m_bytes.data(), m_bytes.size());
        // The identifier sits in bytes 4 to 7, so a shorter buffer is turned away before it is
        // read.
        if (m_bytes.size() < 8 || !ZU_DB::ZUDBBufferHasIdentifier(m_bytes.data()) ||
            !ZU_DB::VerifyZUDBBuffer(verifier)) {
            spdlog::error("backend: {} is not the game's data file", m_path);
            m_bytes.clear();
            return;
        }
        m_db = ZU_DB::GetZUDB(m_bytes.data());
    });
    return m_db;
}

bool GameDataFile::IsLoaded() const
{
    const ZU_DB::ZUDB* db = Db();
    return db && db->Minion() && db->Minion()->MinionList() && db->RevMinion() && db->RevMinion()->RevMinionList();
}

int32_t GameDataFile::MinionCount() const
{
    if (!IsLoaded())
        return 0;
    return static_cast<int32_t>(Db()->Minion()->MinionList()->size());
}

int32_t GameDataFile::MinionRank(int32_t index) const
{
    if (index < 0 || index >= MinionCount())
        return -1;
    return Db()->Minion()->MinionList()->Get(static_cast<flatbuffers::uoffset_t>(index))->Rank();
}

bool GameDataFile::CanEvolve(int32_t index) const
{
    if (index < 0 || index >= MinionCount())
        return false;
    const auto* rows = Db()->RevMinion()->RevMinionList();
    // The recipe list may be shorter than the minion list: with 10 minions and 8 recipe rows,
    // index 8 stops here.
    if (static_cast<flatbuffers::uoffset_t>(index) >= rows->size())
        return false;
    return rows->Get(static_cast<flatbuffers::uoffset_t>(index))->RevIndex() >= 0;
}

int32_t GameDataFile::RelicCount() const
{
    // Does not ask IsLoaded(), so relics do not depend on the minion tables.
    const ZU_DB::ZUDB* db = Db();
    if (!db || !db->Relic() || !db->Relic()->RelicList() || !db->RevRelic() || !db->RevRelic()->RevRelicList())
        return 0;
    return static_cast<int32_t>(db->Relic()->RelicList()->size());
}

int32_t GameDataFile::RelicRank(int32_t index) const
{
    if (index < 0 || index >= RelicCount())
        return -1;
    return Db()->Relic()->RelicList()->Get(static_cast<flatbuffers::uoffset_t>(index))->Rank();
}

bool GameDataFile::CanRevolveRelic(int32_t index) const
{
    if (index < 0 || index >= RelicCount())
        return false;
    const auto* rows = Db()->RevRelic()->RevRelicList();
    if (static_cast<flatbuffers::uoffset_t>(index) >= rows->size())
        return false;
    const int32_t result = rows->Get(static_cast<flatbuffers::uoffset_t>(index))->RevIndex();
    // With 5 relics, a result of 4 counts as a recipe, while 5 or -1 does not.
    return result >= 0 && result < RelicCount();
}

} // namespace backend
