#pragma once
// Developer tool: the button on this object jumps _skipNum stages (negative
// goes down, never below stage 1): the running battle stops, the game saves
// and the curtain rebuilds the battle. Present only in developer runs and
// tests.
#include <cstdint>

#include "engine/Component.h"

class TestSkipStage : public engine::Component {
public:
    int32_t _skipNum = 1;

protected:
    void start() override;
};
