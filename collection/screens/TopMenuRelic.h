#pragma once
// The relic tab's top menu: the view switches bound to the switcher and the
// relic collection. The deck-add buttons of the main and inventory views get
// nothing; the shop's deck-add and the inventory's inventory-add buttons
// reload the inventory list without switching views.
#include "collection/screens/TopMenuItem.h"

class TopMenuRelic : public TopMenuItem {
public:
    void Init() override;
};
