#pragma once
// The offer-wall button: opens the offer wall when its service is there.
#include "engine/Component.h"

class IngameWallAd : public engine::Component {
protected:
    // Replaces the click handlers of the button on its object with its own.
    void start() override;
};
