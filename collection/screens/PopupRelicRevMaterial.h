#pragma once
// POPUP_RELIC_REV_MATERIAL (argument = a result relic index): how it is
// obtained: the result, the first relic in table order that evolves into
// it and that one's materials (always grey), each opening the relic's
// statistics. An index that nothing evolves into leaves the frames as they
// were.
#include <cstdint>

#include "collection/screens/FrameRelic.h"
#include "collection/screens/RecipePopup.h"

class PopupRelicRevMaterial : public RecipePopup<FrameRelic> {
public:
    void RefreshMaterialRelics(int32_t index);

protected:
    void Refresh(int32_t index) override { RefreshMaterialRelics(index); }
};
