#pragma once
// The developer's reset entry: deletes every preference (the save in
// "dat100", the language, the consent flags, all others) and quits. Only in
// a menu built with OptionSettings::enableTestReset; it asks first, saying
// that the local save will be lost, and nothing is saved after it.
#include "engine/Component.h"

class OptionTestReset : public engine::Component {
public:
    static constexpr const char* CONFIRM_TEXT =
        "Developer reset: the local save and every setting on this device will be deleted and cannot be "
        "restored. The game quits. Continue?";

    // Asks for confirmation.
    void Click();
    // The reset itself.
    static void ResetAndQuit();

protected:
    void awake() override;
};
