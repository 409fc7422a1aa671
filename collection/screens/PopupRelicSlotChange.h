#pragma once
// POPUP_RELIC_SLOT_CHANGE (item id: the relic worn in the slot, 0 from an
// open slot; argument: the gear index): the worn relic, or "none", and the
// list of the other owned relics of that gear kind, higher rank then
// reinforce first; a row's button wears that relic. A guide shows when the
// list is empty.
#include <string>
#include <vector>

#include "collection/ZURelicData.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupRelicSlotChange : public engine::Component, public IPopup, public engine::TableViewDataSource {
public:
    static constexpr const char* REUSE_ROW = "CellRelicSlotChange";

    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::Text> _tGuideNoneRelic;
    engine::Ref<engine::TableView> m_tableV;
    engine::Ref<engine::Image> _imgRelicCurrentEquip;
    engine::Ref<FrameRelic> _frameRelic;
    std::string _rowTemplate;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    const std::vector<ZURelicData>& GetGearItems() const { return _gearItems; }
    // Higher rank first, then higher reinforce.
    static bool CompareRank(const ZURelicData& a, const ZURelicData& b);

    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;

private:
    std::vector<ZURelicData> _gearItems;
    bool isLoad = false;
};
