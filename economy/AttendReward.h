#pragma once
// AttendReward: the attendance button of the main scene. At its start it
// replaces the button's click listeners with its tap (the box controller's
// ClickDailyDiaReward) and hands the button to the box controller, which
// shows it when the wait is over and hides it once a tap's request is sent.
#include "engine/Component.h"

class AttendReward : public engine::Component {
protected:
    void start() override;
};
