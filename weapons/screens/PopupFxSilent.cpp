/*
 * Plays the silence animation and deactivates the overlay's own object after the time given as
 * argument.
 */
#include "weapons/screens/PopupFxSilent.h"

#include "engine/GameObject.h"

void PopupFxSilent::GoActive()
{
    const int32_t tenths = ParamIndex();
    Play("silent");
    // Tenths to seconds: an argument of 25 waits 2.5 s.
    RestartDelayClose(static_cast<float>(tenths) * 0.1f);
}

void PopupFxSilent::DelayClosePopup() { game_object().set_active(false); }

const engine::MethodTable* PopupFxSilent::method_table() const
{
    static const engine::MethodTable t(PopupFx::method_table(), {{"DelayClosePopup", &PopupFxSilent::DelayClosePopup}});
    return &t;
}
