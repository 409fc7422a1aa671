#pragma once
// POPUP_OLD_LEAGUE_TOP100_SHOW (argument = the earlier league, from 0): that
// league's top 100. Each opening empties the PVP controller's list and asks
// for it again ("get_old_top_100"); the rows appear, highest rating first,
// when it arrives. Opened while another request is awaited, it stays empty.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupShowOldTop100 : public engine::Component, public IPopup, public engine::TableViewDataSource {
public:
    engine::Ref<engine::Text> m_tTitle;
    // Resource path of the row (CellShowOldTop100).
    std::string m_cellTemplate;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // The league's list has arrived.
    void ResponseOldTop100();
    int GetLeague() const { return _league; }

    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool isVisible) override;

private:
    int _league = 0;
};
