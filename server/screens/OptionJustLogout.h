#pragma once
// A plain logout entry of the options menu; its button does nothing.
#include "engine/Component.h"

class OptionJustLogout : public engine::Component {
protected:
    void start() override;
};
