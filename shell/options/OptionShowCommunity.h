#pragma once
// The options entry that opens the game's community web page (a setting) in
// the browser.
#include "engine/Component.h"

class OptionShowCommunity : public engine::Component {
public:
    void Click();

protected:
    void awake() override;
};
