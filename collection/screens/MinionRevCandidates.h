#pragma once
// The owned minions that may serve as a revolution material of a kind: the
// roster's minions of that index, lowest reinforcement first, without the
// minion that evolves (it cannot be its own material).
#include <cstdint>
#include <vector>

class ZUDeckController;

namespace MinionRevCandidates {

std::vector<uint32_t> Of(const ZUDeckController& deck, int32_t materialIndex);

} // namespace MinionRevCandidates
