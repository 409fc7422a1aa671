/*
 * Hands each item to the place it belongs to, ignoring a part outside 0 to NUM_PARTS - 1 and a
 * place left unassigned.
 */
#include "collection/screens/CellMinionInven.h"

void CellMinionInven::SetItem(int part, const ZUMinionData& item)
{
    if (part >= 0 && part < NUM_PARTS)
        if (CellPartMinionInven* p = _parts[static_cast<size_t>(part)].get())
            p->SetItem(item);
}

void CellMinionInven::Clear(int part)
{
    if (part >= 0 && part < NUM_PARTS)
        if (CellPartMinionInven* p = _parts[static_cast<size_t>(part)].get())
            p->Clear();
}
