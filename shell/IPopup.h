#pragma once
// The screen component at the root of every popup resource. PopupManager
// calls one of the two on every show, after the parameters are written to the
// root's PanelParam and the object is active: the screen refreshes itself
// from them and binds its buttons anew, so nothing of an earlier show (an old
// confirm callback above all) survives.
#include <functional>

using PopupAction = std::function<void()>;

class IPopup {
public:
    virtual ~IPopup() = default;
    // Refresh with the popup's own button handling.
    virtual void GoActive() = 0;
    // Refresh with a caller's callback bound to one of its buttons.
    virtual void GoActive(PopupAction action) = 0;
};
