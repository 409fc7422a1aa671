#pragma once
// A text that shows "V:" and the app version, written once when it starts.
#include "engine/Component.h"

class LinkAppVer : public engine::Component {
protected:
    void start() override;
};
