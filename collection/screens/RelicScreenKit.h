#pragma once
// Small pieces the relic detail, revolution and book screens share: the
// relic collection, a guarded relic row, the revolution price of a relic
// index, the count of owned relics of an index, the gear-kind line.
#include <cstdint>
#include <string>

class ZURelicController;

namespace ZU_DB {
struct RelicParam;
}

namespace RelicScreenKit {

ZURelicController* Relics();
// The relic row; null (logged) for an index outside the data.
const ZU_DB::RelicParam* Param(int32_t index);
bool IsRelicIndex(int32_t index);
// Dia of a revolution of that relic: by its rank, clamped to the price table.
int32_t RevPrice(int32_t index);
// Owned relics of the index, worn or not.
int32_t OwnedCount(int32_t index);
// "{uiGearType} : {uiGear_n}" of the relic's gear kind.
std::string GearTypeLine(int32_t index);

} // namespace RelicScreenKit
