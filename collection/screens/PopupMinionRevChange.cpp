/*
 * Feeds the choice popup with ids picked by MinionRevCandidates from the scene's deck controller;
 * without a controller the list is empty.
 */
#include "collection/screens/PopupMinionRevChange.h"

#include "collection/screens/MinionRevCandidates.h"
#include "engine/Objects.h"

std::vector<uint32_t> PopupMinionRevChange::Candidates(int32_t material)
{
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    return deck ? MinionRevCandidates::Of(*deck, material) : std::vector<uint32_t>{};
}
