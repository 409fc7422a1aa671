#pragma once
// POPUP_MAIL ("UI/Popup/Mail Box"): the mail controller's list, one CellMail
// per mail (taken ones stay listed, greyed, until the next fetch), the "no
// mail" text for an empty list and a take-all button. It fetches the list
// when the copy is not loaded, and learns of fetches (GET_MAIL) and takes
// (TAKE_MAIL) through request notifications.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupMailBox : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    static constexpr float ROW_HEIGHT_DIVISOR = 7.1f;
    // The row template's resource.
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Mail Cell";

    engine::Ref<engine::TableView> m_tableView;
    engine::Ref<engine::Text> _tNoneMail;
    engine::Ref<engine::Button> _btnGetAll;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // Fetches the list again.
    void RefreshMsg();
    void NotifyReq(const engine::Value& dict);

    int rows(engine::TableView&) override;
    // Screen width / 7.1.
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView&, int row, bool visible) override;

    const engine::MethodTable* method_table() const override;

private:
    void ClickGetAll();
    void ShowNoneMail();
};
