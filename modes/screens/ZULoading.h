#pragma once
// The curtain over the switch from the stage battle to a dungeon battle:
// shown for 1 s, then the battle controller prepares the dungeon battle and
// the dungeon controller starts its panel and time limit; the curtain plays
// its closing animation ("ending") and hides 0.5 s later.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/anim/Animator.h"

class ZULoading : public engine::Component {
public:
    static constexpr float TIME_CLOSING = 0.5f;

    float _timeLoading = 1.0f;
    engine::Ref<engine::Animator> _anim;

    // Called with the curtain's object active.
    void Reset(int num, int subNum, int difficulty);

private:
    engine::Task DelayLoading();

    int _num = 0;
    int _subNum = 0;
    int _difficulty = 0;
    engine::TaskHandle _task;
};
