#pragma once
// The minion tab's top menu: every button of the three views bound to the
// view switcher and the minion roster (all eleven are present here).
#include "collection/screens/TopMenuItem.h"

class TopMenuMinion : public TopMenuItem {
public:
    void Init() override;
};
