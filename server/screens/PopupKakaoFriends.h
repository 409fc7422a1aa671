#pragma once
// POPUP_FRIENDS_KAKAO ("UI/Popup/Kakao Friends"): the friends list for daily
// presents. The messenger gives it no rows in this game, so it only shows
// its guide and the invite button the scene wires.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupKakaoFriends : public engine::Component, public engine::TableViewDataSource, public IPopup {
public:
    static constexpr const char* CELL_RESOURCE = "UI/Popup/Kakao Friend Cell";

    engine::Ref<engine::TableView> m_tableView;
    engine::Ref<engine::Text> _tGuide;
    bool isLoaded = false;
    engine::Ref<engine::Button> _btnInviteFriends;

    void GoActive() override {}
    void GoActive(PopupAction) override {}
    void Refresh();
    // The present state of every shown cell.
    void UpdateCells();

    int rows(engine::TableView&) override { return 0; }
    float row_height(engine::TableView&, int) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView&, int row, bool visible) override;
};
