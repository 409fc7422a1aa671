#pragma once
// POPUP_OLD_LEAGUE_TOP100: the earlier leagues of this season, one row per
// league before the current one (the PVP controller's league number), each
// opening that league's top 100. Rows are screen width / 10 high.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/IPopup.h"

class PopupOldTop100 : public engine::Component, public IPopup, public engine::TableViewDataSource {
public:
    static constexpr float ROW_HEIGHT_DIVISOR = 10.0f;

    // Resource path of the row (CellOldTop100).
    std::string m_cellTemplate;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool isVisible) override;
};
