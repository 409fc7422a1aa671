#pragma once
// The shop tab's panel: five category toggles over the shop table. Every
// time the panel is shown it opens on the first category (ITEM), the other
// toggles off, and the table is drawn again.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Toggle.h"

class TabShop : public engine::Component {
public:
    std::array<engine::Ref<engine::Toggle>, 5> _toggle;
    bool _isStarted = false;

protected:
    void on_enable() override;
};
