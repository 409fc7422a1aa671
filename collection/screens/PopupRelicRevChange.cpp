/*
 * Offers every owned relic id of the material's index, or none without a relic controller.
 */
#include "collection/screens/PopupRelicRevChange.h"

#include "collection/screens/RelicScreenKit.h"

std::vector<uint32_t> PopupRelicRevChange::Candidates(int32_t material)
{
    ZURelicController* relics = RelicScreenKit::Relics();
    return relics ? relics->GetIdsFromIndex(material) : std::vector<uint32_t>{};
}
