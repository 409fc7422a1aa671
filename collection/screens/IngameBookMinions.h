#pragma once
// The button that opens the minion book.
#include "engine/Component.h"

class IngameBookMinions : public engine::Component {
protected:
    void start() override;
};
