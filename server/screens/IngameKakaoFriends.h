#pragma once
// The main screen's friends button: shows the friends popup.
#include "engine/Component.h"

class IngameKakaoFriends : public engine::Component {
protected:
    void start() override;
};
