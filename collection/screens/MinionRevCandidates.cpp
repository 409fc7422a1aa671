/*
 * Filters a local copy of the roster's ids, leaving the roster unchanged; the order stays and the
 * result may be empty.
 */
#include "collection/screens/MinionRevCandidates.h"

#include <algorithm>

#include "collection/ZUDeckController.h"

namespace MinionRevCandidates {

std::vector<uint32_t> Of(const ZUDeckController& deck, int32_t materialIndex)
{
    std::vector<uint32_t> ids = deck.GetIdsFromIndex(materialIndex);
    const uint32_t target = deck.GetRevolutionTargetId();
    std::erase(ids, target);
    return ids;
}

} // namespace MinionRevCandidates
