#pragma once
// POPUP_MAGIC_LEVEL_LIST (argument = magic index): the magic's icon, name
// and current level's description over a list of its ten levels
// (CellMagicLevel rows, each screen width / 7.1 high).
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupMagicLevelList : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    static constexpr float ROW_HEIGHT_DIVISOR = 7.1f;
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Magic Level Cell";

    engine::Ref<engine::Image> _imgMagic;
    engine::Ref<engine::Text> _tMaigicName;
    engine::Ref<engine::Text> _tLevDesc;
    engine::Ref<engine::TableView> m_tableView;
    engine::Ref<engine::Image> m_magicIcon;
    engine::Ref<engine::Text> m_magicName;

    void GoActive() override;
    void GoActive(PopupAction) override {}

    int rows(engine::TableView&) override;
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView&, int row, bool visible) override;

private:
    int _magicIndex = 0;
};
