#pragma once
// POPUP_DAILY_QUEST ("UI/Popup/Daily Quest"): the held daily quests, one
// CellDailyQuest each, under a line with the time left until the refill, or
// that new quests are there. Showing it clears the badge and, when the
// refill period is over, fills the empty places. While shown the rows follow
// the kill counts, and a refill that comes due is made and listed at once.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupDailyQuest : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    // Rows are half the screen width high.
    static constexpr float ROW_HEIGHT_SHARE = 0.5f;
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Daily Quest Cell";

    engine::Ref<engine::Text> _tDesc;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    int rows(engine::TableView&) override;
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView&, int row, bool visible) override;

protected:
    void update() override;

private:
    // The refill line; fills the empty places when the period is over. True
    // when quests were made.
    bool ShowRemainOrRefill();
};
