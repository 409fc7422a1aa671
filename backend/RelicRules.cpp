#include "backend/RelicRules.h"

#include "data/ZUDB_generated.h"
#include "engine/DataResources.h"

#include <spdlog/spdlog.h>

namespace backend {

RelicRules::RelicRules(std::vector<int32_t> ranks, std::vector<int32_t> revResults)
    : m_ranks(std::move(ranks)), m_revResults(std::move(revResults))
{
}

std::shared_ptr<const RelicRules> RelicRules::FromDataFile(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 8 || !ZU_DB::ZUDBBufferHasIdentifier(bytes.data()))
        return nullptr;
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    if (!ZU_DB::VerifyZUDBBuffer(verifier))
        return nullptr;
    const ZU_DB::ZUDB* db = ZU_DB::GetZUDB(bytes.data());
    const auto* relics = db->Relic() ? db->Relic()->RelicList() : nullptr;
    const auto* revs = db->RevRelic() ? db->RevRelic()->RevRelicList() : nullptr;
    if (!relics || !revs)
        return nullptr;
    std::vector<int32_t> ranks;
    std::vector<int32_t> results;
    ranks.reserve(relics->size());
    for (const ZU_DB::RelicParam* row : *relics)
        ranks.push_back(row->Rank());
    results.assign(ranks.size(), -1);
    for (flatbuffers::uoffset_t i = 0; i < revs->size() && i < results.size(); ++i) {
        const int32_t result = revs->Get(i)->RevIndex();
        results[i] = result >= 0 && result < static_cast<int32_t>(ranks.size()) ? result : -1;
    }
    return std::make_shared<const RelicRules>(std::move(ranks), std::move(results));
}

std::shared_ptr<const RelicRules> RelicRules::FromContent()
{
    const auto path = engine::resolve_data_path("db/zudb");
    std::error_code ec;
    if (!path || !std::filesystem::exists(*path, ec))
        return nullptr;
    const auto bytes = engine::load_data_bytes("db/zudb");
    auto rules = bytes ? FromDataFile(*bytes) : nullptr;
    if (!rules)
        spdlog::error("backend: the data file has no readable relic table; relic requests are refused");
    return rules;
}

std::optional<int32_t> RelicRules::Rank(int64_t index) const
{
    if (index < 0 || index >= Count())
        return std::nullopt;
    return m_ranks[static_cast<size_t>(index)];
}

bool RelicRules::CanRevolve(int64_t index) const
{
    return index >= 0 && index < Count() && m_revResults[static_cast<size_t>(index)] >= 0;
}

} // namespace backend
