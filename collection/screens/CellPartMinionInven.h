#pragma once
// One place of an inventory row: the minion's portrait, which opens its
// detail, or nothing.
#include <optional>

#include "collection/screens/FrameMinion.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "state/ZUMinionData.h"

class CellPartMinionInven : public engine::Component {
public:
    engine::Ref<engine::Image> _img;
    engine::Ref<FrameMinion> _frameMinion;

    void SetItem(const ZUMinionData& item);
    void Clear();
    void RefreshDisplay();
    // The minion shown, or 0.
    uint32_t GetItemId() const { return _item ? _item->GetId() : 0; }

private:
    void Load();

    std::optional<ZUMinionData> _item;
    bool isLoaded = false;
};
