#pragma once
// TokenFlash: ends the "+amount" flash of a box's or the attendance gift's
// FXGetToken: its "GET" state lasts DURATION and then hides the text again,
// so the amount does not linger on the token bar.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class TokenFlash : public engine::Component {
public:
    static constexpr float DURATION = 1.5f;

    engine::Ref<engine::Text> _text;

    // The end of "GET", called by name by the animator.
    void EndFlash();

    const engine::MethodTable* method_table() const override;
};
