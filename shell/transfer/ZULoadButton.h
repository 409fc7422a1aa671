#pragma once
// One key of the load popup's keypad. Its button types `ch` into the
// transfer-code buffer (or deletes the last character, or clears it) and
// broadcasts the key LOAD (13000), which refreshes the load popup's text.
#include "engine/Component.h"

class ZULoadButton : public engine::Component {
public:
    char ch = '0';
    bool isBackKey = false;
    bool isResetKey = false;

    void Click();

protected:
    // Binds the button on this object, its earlier run-time listeners removed.
    void start() override;
};
