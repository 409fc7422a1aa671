#pragma once
// On the magic tab's panel: each time the tab is shown the magic list reads
// its rows again from the magic controller, so the list is never older than
// the controller's records (it is filled only once the controller has
// started).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/TableView.h"

class MagicTabView : public engine::Component {
public:
    engine::Ref<engine::TableView> _tableView;

protected:
    void on_enable() override;
};
