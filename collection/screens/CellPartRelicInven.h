#pragma once
// One place of a relic inventory row: the relic's frame (opening its
// detail), name and effect line; a cleared place hides its body.
#include <optional>

#include "collection/ZURelicData.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CellPartRelicInven : public engine::Component {
public:
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Button> _btnMain;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc0;
    engine::Ref<FrameRelic> _frame;

    void SetItem(const ZURelicData& item);
    void RefreshDisplay();
    void Clear();
    // The relic shown, or 0.
    uint32_t GetItemId() const { return _item ? _item->GetId() : 0; }

private:
    void Load();

    std::optional<ZURelicData> _item;
    bool isLoaded = false;
};
