#pragma once
// The button that opens the relic book.
#include "engine/Component.h"

class IngameBookRelics : public engine::Component {
protected:
    void start() override;
};
