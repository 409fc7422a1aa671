#pragma once
// The plus button next to a capacity counter: opens the slot purchase popup
// for its sub token (set in the scene) and hides at the last level.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Button.h"
#include "state/LocalUserEnums.h"

class SlotBuyF : public engine::Component {
public:
    SUB_TOKEN _subToken = SUB_TOKEN::NONE;
    engine::Ref<engine::Button> _btn;

    void NotifyChangeSubToken(int32_t level);
    // The popup type of a sub token: the deck's for any other.
    static int32_t PopupType(SUB_TOKEN subToken);

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void start() override;
    void on_enable() override;

private:
    bool _isInit = false;
};
