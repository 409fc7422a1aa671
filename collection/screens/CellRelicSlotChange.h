#pragma once
// A row of the slot change list: a relic of the slot's gear kind with its
// frame, name and effect line; the change button wears it in the slot,
// closes the slot change popup and the relic detail, and saves.
#include <optional>

#include "collection/ZURelicData.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"

class CellRelicSlotChange : public engine::TableCell {
public:
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Button> _btnChange;
    engine::Ref<engine::Image> _imgRelicCurrentEquip;
    engine::Ref<FrameRelic> _frameRelic;

    void Reset(const ZURelicData& rd);
    void ResetDisplay();
    uint32_t GetRelicId() const { return _relicData ? _relicData->GetId() : 0; }

private:
    std::optional<ZURelicData> _relicData;
    bool _isLoaded = false;
};
