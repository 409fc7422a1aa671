#pragma once
// A stand-alone PVP button: its own button enters the league, with no stage
// or tutorial test (the battle view's button has those).
#include "engine/Component.h"

class BtnPvp : public engine::Component {
protected:
    void start() override;
};
