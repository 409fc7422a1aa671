#pragma once
// Switches the three views of one main-screen panel: main, sub (a shop or a
// dungeon's sub menu) and inventory. Only the main view must exist; a missing
// sub or inventory view is skipped. The panel opens on its main view at
// start and every time it is shown again.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"

class NaviMianSub : public engine::Component {
public:
    engine::Ref<engine::GameObject> _mainGo;
    engine::Ref<engine::GameObject> _subGo;
    engine::Ref<engine::GameObject> _invenGo;

    void ClickGotoMain();
    void ClickGotoSub();
    void ClickGotoInven();
    bool IsStarted() const { return _isStarted; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void on_enable() override;

private:
    void Show(bool main, bool sub, bool inven);

    bool _isStarted = false;
};
