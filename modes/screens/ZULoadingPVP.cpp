/*
 * Holds a curtain over the wait for a PVP battle. Show raises it and starts a named timer; then
 * either Load switches the battle and closes the curtain, or Lift closes it alone. Both run
 * through the one task handle, so the later call replaces the earlier one.
 */
#include "modes/screens/ZULoadingPVP.h"

#include "battle/ZUGameController.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "server/ZULambdaAPI.h"
#include "server/ZU_REQUEST.h"
#include "weapons/ZUMagicController.h"

void ZULoadingPVP::Show()
{
    _timeUpLoading = false;
    if (_task)
        stop_task(_task);
    // A task left from an earlier round would otherwise hide the curtain that is now being shown.
    _task = {};
    game_object().set_active(true);
    game_object().set_as_last_sibling();
    // The timer reaches Wait_Loading by its name, through the method table.
    if (ZUMagicController* magic = ZUMagicController::Find())
        magic->Start_Timer(engine::Ref<engine::GameObject>(&game_object()), "Wait_Loading", _timeLoading, false);
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->RegistNotifyRequest(ZU_REQUEST::ERROR, &game_object());
}

// This only sets a flag for Load; the curtain stays up until a reply or an error comes.
void ZULoadingPVP::Wait_Loading() { _timeUpLoading = true; }

void ZULoadingPVP::Load()
{
    // The server has taken the ticket: the battle starts even if the curtain
    // was lifted meanwhile.
    game_object().set_active(true);
    if (_task)
        stop_task(_task);
    // With 1 s and 0.5 s the wait is 0.5 s: a reply at 0.2 s switches at 0.7 s and hides at 1.2 s.
    // Even an immediate reply keeps the curtain up for the full second.
    _task = start_task(SwitchAfter(_timeUpLoading ? 0.0f : _timeLoading - TIME_CLOSING));
}

engine::Task ZULoadingPVP::SwitchAfter(float seconds)
{
    if (seconds > 0.0f)
        co_await engine::wait_seconds(seconds);
    // The switch happens before the closing animation, while the curtain still covers the view.
    if (!ZUGameController::IsNullInstance())
        ZUGameController::Instance()->PrepareForPVP();
    if (engine::Animator* anim = _anim.get())
        anim->set_trigger("ending");
    co_await engine::wait_seconds(TIME_CLOSING);
    _task = {};
    game_object().set_active(false);
}

void ZULoadingPVP::NotifyReq(const engine::Value& dict)
{
    if (dict["req"].as_int() == 1)
        Lift();
}

void ZULoadingPVP::Lift()
{
    // Stopping a Load task that is still waiting also cancels its switch to PVP.
    if (_task)
        stop_task(_task);
    _task = start_task(HideAfterEnding());
}

engine::Task ZULoadingPVP::HideAfterEnding()
{
    if (engine::Animator* anim = _anim.get())
        anim->set_trigger("ending");
    co_await engine::wait_seconds(TIME_CLOSING);
    _task = {};
    game_object().set_active(false);
}

const engine::MethodTable* ZULoadingPVP::method_table() const
{
    // The names must match the strings that the timer and the error notification send.
    static const engine::MethodTable t(Component::method_table(), {{"Wait_Loading", &ZULoadingPVP::Wait_Loading},
                                                                   {"NotifyReq", &ZULoadingPVP::NotifyReq}});
    return &t;
}
