#pragma once
// The PVP panel's four page toggles (league, my ranking, records, top 100):
// every time the panel opens, the first page is on and the others off.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Toggle.h"

class TabPvp : public engine::Component {
public:
    static constexpr int NUM_PAGES = 4;

    std::array<engine::Ref<engine::Toggle>, NUM_PAGES> _toggle;

protected:
    void start() override;
    void on_enable() override;

private:
    void OpenFirstPage();

    bool _isStarted = false;
};
