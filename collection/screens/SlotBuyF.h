#pragma once
// The plus button next to a capacity counter: opens the slot purchase popup
// for its sub token (set in the scene) and hides at the last level.
#include "collection/screens/SubTokenDisplay.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class SlotBuyF : public SubTokenDisplay {
public:
    SUB_TOKEN _subToken = SUB_TOKEN::NONE;
    engine::Ref<engine::Button> _btn;

    void NotifyChangeSubToken(int32_t level) override;
    // The popup type of a sub token: the deck's for any other.
    static int32_t PopupType(SUB_TOKEN subToken);

protected:
    SUB_TOKEN DisplayedSubToken() const override { return _subToken; }
    void awake() override;
    void start() override;
};
