#pragma once
// The two tabs of the minion detail popup: the basic and detail panels, and
// the revolution panel. Always back on the first tab when shown again.
#include "collection/screens/DetailTabs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Toggle.h"

class TabMinionDetail : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggleInit;
    engine::Ref<engine::Toggle> toggleRev;
    engine::Ref<engine::GameObject> baseMinion;
    engine::Ref<engine::GameObject> DetailMinion;
    engine::Ref<engine::GameObject> RevMinion;

    void ShowFirstTab();
    DetailTabs::Pages Pages() const { return {toggleInit, toggleRev, {baseMinion, DetailMinion}, RevMinion}; }

protected:
    void start() override;
    void on_enable() override;

private:
    bool _isStarted = false;
};
