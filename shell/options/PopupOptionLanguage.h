#pragma once
// POPUP_OPTION_LANGUAGE: the list of the four languages (row = LANGUAGE
// value), each row a reused CellLanguage made from the cell resource when the
// table has none to reuse.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupOptionLanguage : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    static constexpr int LANGUAGE_COUNT = 4;
    static constexpr float ROW_HEIGHT_DIVISOR = 9.1f;
    // The cell template's resource.
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Option Language Cell";

    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::TableView> m_tableView;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    int rows(engine::TableView&) override { return LANGUAGE_COUNT; }
    // Screen width / 9.1.
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
};
