#pragma once
// The medals the confirmation popups show for an owned minion.
#include <cstdint>
#include <optional>

#include "data/ZUDouble.h"

namespace MinionMedals {

// The medals spent on the minion's reinforcement; nothing when not owned.
std::optional<ZUDouble> Reinforcement(uint32_t minionId);
// What a sale brings: the reinforcement medals plus the rank's shop price.
std::optional<ZUDouble> Sale(uint32_t minionId);

} // namespace MinionMedals
