#pragma once
// A radial fill that runs from 0 to 1 over `timeToComplete` seconds each
// time its object starts. The fill stands in for the radial shader's
// "_Cutoff": it is kept here and put on the object's image.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Task.h"

class CircleProgressBar : public engine::Component {
public:
    int32_t timeToComplete = 3;

    engine::Task RadialProgress(float time);
    // The last "_Cutoff" set.
    float GetCutoff() const { return _cutoff; }

protected:
    void start() override;

private:
    void SetCutoff(float value);

    float _cutoff = 0.0f;
};
