#pragma once
// POPUP_BOOK_RELICS: every relic of the relic table, highest rank first and
// within a rank by gear slot (sword first), six to a row; relics the player
// owns (worn or not) in colour, the others grey; any relic opens its detail
// in shop mode. The list is built on the first opening; ownership is read
// each time a row is drawn.
#include <string>
#include <vector>

#include "collection/screens/BookRows.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/IPopup.h"

class PopupBookRelics : public engine::Component, public IPopup, public engine::TableViewDataSource {
public:
    static constexpr int NUM_PARTS = BookRows::NUM_PARTS;
    static constexpr const char* REUSE_ID = "CellBookRelic";

    std::string _rowTemplate;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    const std::vector<int32_t>& GetRelicIndexList() const { return _relicIndexList; }
    // Higher rank first; between equal ranks the lower gear index.
    static bool CompareRank(int32_t rindexX, int32_t rindexY);

    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool isVisible) override;

private:
    std::vector<int32_t> _relicIndexList;
    bool _isLoaded = false;
};
