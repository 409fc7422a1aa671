#pragma once
// The gold help button: explains the gold amount (message 62).
#include "engine/Component.h"

class IngameGoldDesc : public engine::Component {
protected:
    // Replaces the click handlers of the button on its object with its own.
    void start() override;
};
