#pragma once
// The two pages of the relic detail popup: the header with the detail page,
// and the revolution page. Back on the detail page whenever shown again.
#include "collection/screens/DetailTabs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Toggle.h"

class TabRelicDetail : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleInit;
    engine::Ref<engine::Toggle> toggleRev;
    engine::Ref<engine::GameObject> _baseGo;
    engine::Ref<engine::GameObject> _detailGo;
    engine::Ref<engine::GameObject> _revGo;

    // The common part stays on both pages.
    DetailTabs::Pages Pages() const { return {toggleInit, toggleRev, {_detailGo}, _revGo}; }
    void ShowDetailPage();

protected:
    void start() override;
    void on_enable() override;

private:
    bool _isStarted = false;
};
