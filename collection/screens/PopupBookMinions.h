#pragma once
// POPUP_BOOK_MINIONS: every minion kind that is not a dungeon monster,
// highest rank first, six to a row; kinds the player owns in colour, the
// others grey; any portrait opens the kind's detail. The list is built on
// the first opening; ownership is read each time a row is drawn.
#include <string>
#include <vector>

#include "collection/screens/BookRows.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/IPopup.h"

class PopupBookMinions : public engine::Component, public IPopup, public engine::TableViewDataSource {
public:
    static constexpr int NUM_PARTS = BookRows::NUM_PARTS;
    static constexpr float ROW_HEIGHT = BookRows::ROW_HEIGHT;
    static constexpr const char* REUSE_ID = "CellBookMinion";

    std::string _rowTemplate;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    const std::vector<int32_t>& GetMinionIndexList() const { return _minionIndexList; }
    // Higher rank first.
    static bool CompareRank(int32_t indexX, int32_t indexY);

    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool isVisible) override;

private:
    std::vector<int32_t> _minionIndexList;
    bool _isLoaded = false;
};
