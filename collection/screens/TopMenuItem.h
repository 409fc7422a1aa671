#pragma once
// The top menu bar of a collection tab (the base of the minion and relic
// menus): the buttons of its deck, shop and inventory views and the caption
// of the inventory's sort order. Init removes what code bound earlier, so a
// second set-up never doubles a handler; the derived menus bind after it.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/main/NaviMianSub.h"

class TopMenuItem : public engine::Component {
public:
    engine::Ref<NaviMianSub> _navi;
    // Main view.
    engine::Ref<engine::Button> _btnInvenMain;
    engine::Ref<engine::Button> _btnBuyMain;
    engine::Ref<engine::Button> _btnDeckAddMain; // may be absent
    // Shop view.
    engine::Ref<engine::Button> _btnInvenShop;
    engine::Ref<engine::Button> _btnRefreshShop;
    engine::Ref<engine::Button> _btnDeckAddShop;
    engine::Ref<engine::Button> _btnExitShop;
    // Inventory view.
    engine::Ref<engine::Button> _btnSortInven;
    engine::Ref<engine::Text> _tSort;
    engine::Ref<engine::Button> _btnDeckAddInven; // may be absent
    engine::Ref<engine::Button> _btnInvenAddInven;
    engine::Ref<engine::Button> _btnExitInven;

    // Takes the view switcher of its own object and clears the buttons.
    virtual void Init();
    void SortChangeString(const std::string& str);
    bool IsStarted() const { return _isStarted; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override { _isStarted = true; }

private:
    bool _isStarted = false;
};
