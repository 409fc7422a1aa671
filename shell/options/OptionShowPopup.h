#pragma once
// An entry of the options menu that opens a popup (item id 0, argument 0, no
// callback): the player info, the nickname change, the language list, the
// contact mail, the save and load screens, the coupon popup, the mailbox.
// The menu's builder sets which, from its table of entries.
#include "engine/Component.h"
#include "shell/POPUP.h"

class OptionShowPopup : public engine::Component {
public:
    POPUP _popup = POPUP::OPTION_INFO;

    void Click();

protected:
    // Binds the button on this object once, replacing any other handler.
    void awake() override;
};
