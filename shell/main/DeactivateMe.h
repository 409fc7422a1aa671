#pragma once
// Hides its object as soon as it is created; some code shows it later.
#include "engine/Component.h"
#include "engine/GameObject.h"

class DeactivateMe : public engine::Component {
protected:
    void awake() override { game_object().set_active(false); }
};
