#pragma once
// One gear slot of the relic tab's main view. Equipped: the relic's frame
// (opening its detail) and its effect line. Locked: the lock mark; a press
// offers the slot for sale. Open: empty; a press lists the relics of the
// kind to wear. A locked or open slot shows a badge while the player owns a
// relic of its gear kind.
#include <cstdint>

#include "collection/IRelicViews.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class EquipGearUI : public engine::Component, public IEquipGearUI {
public:
    engine::Ref<engine::Image> _img;
    engine::Ref<engine::Image> _lock;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Image> _imgBadge;
    engine::Ref<FrameRelic> _frameRelic;
    engine::Ref<engine::Button> _btn;

    void Init(int32_t gearIndex) override;
    void Equip(const ZURelicData& relic) override;
    void Lock() override;
    void Open() override;

    int32_t GetGearIndex() const { return _gearIndex; }
    uint32_t GetRelicId() const { return _relicId; }

private:
    void Empty(bool locked);

    int32_t _gearIndex = -1;
    uint32_t _relicId = 0;
};
