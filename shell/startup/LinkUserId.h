#pragma once
// A text that shows the local user's id, written once when it starts.
#include "engine/Component.h"

class LinkUserId : public engine::Component {
protected:
    void start() override;
};
