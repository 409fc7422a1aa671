#pragma once
// POPUP_MINION_REV_MATERIAL (argument = a result minion index): the recipe
// that makes it: the result, the minion that evolves into it and the
// materials (always grey), each opening the kind's statistics. An index that
// nothing evolves into leaves the portraits as they were.
#include <cstdint>

#include "collection/screens/FrameMinion.h"
#include "collection/screens/RecipePopup.h"

class PopupMinionRevMaterial : public RecipePopup<FrameMinion> {
public:
    void RefreshMaterialMinions(int32_t shopIndex);

protected:
    void Refresh(int32_t index) override { RefreshMaterialMinions(index); }
};
