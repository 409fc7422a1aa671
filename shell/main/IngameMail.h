#pragma once
// The mail button: opens the mailbox.
#include "engine/Component.h"

class IngameMail : public engine::Component {
protected:
    // Replaces the click handlers of the button on its object with its own.
    void start() override;
};
