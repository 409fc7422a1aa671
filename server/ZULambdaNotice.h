#pragma once
// The popups the cloud-function client shows on its own: numbered common
// messages, the maintenance stop. Kept apart so the client's logic reads as
// the protocol and nothing else. Each does nothing (the popup manager logs)
// in a scene without a popup manager.
#include "engine/Value.h"
#include "shell/screens/PopupCommon.h"

class ZULambdaNotice {
public:
    // The popup argument of a message.
    static engine::Value Message(PopupCommon::DESC desc);
    // POPUP_COMMON, confirm only.
    static void Show(PopupCommon::DESC desc);
    // POPUP_COMMON_STRICT, confirm only.
    static void ShowStrict(PopupCommon::DESC desc);
    // The server is under maintenance: the game stops for this run.
    static void ServerRepair();
};
