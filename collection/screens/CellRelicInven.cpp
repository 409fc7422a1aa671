/*
 * Hands each relic to its place in the row; a part below 0 or beyond the last place is ignored, as
 * is an unassigned place.
 */
#include "collection/screens/CellRelicInven.h"

void CellRelicInven::SetItem(int32_t part, const ZURelicData& relic)
{
    if (part >= 0 && part < static_cast<int32_t>(_parts.size()))
        if (CellPartRelicInven* p = _parts[static_cast<size_t>(part)].get())
            p->SetItem(relic);
}

void CellRelicInven::Clear(int32_t part)
{
    if (part >= 0 && part < static_cast<int32_t>(_parts.size()))
        if (CellPartRelicInven* p = _parts[static_cast<size_t>(part)].get())
            p->Clear();
}
