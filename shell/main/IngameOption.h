#pragma once
// The options button: opens the options menu.
#include "engine/Component.h"

class IngameOption : public engine::Component {
protected:
    // Replaces the click handlers of the button on its object with its own.
    void start() override;
};
