/*
 * Quits the app after EXIT_SECONDS, or sooner on the back key; GoActive restarts both waits.
 */
#include "shell/startup/PopupExitForGameLoad.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"

void PopupExitForGameLoad::GoActive()
{
    elapsedTimeKey = 0.0f;
    // A timer left from an earlier activation would quit too soon.
    stop_task(_exitTimer);
    _exitTimer = call_after(EXIT_SECONDS, [this] { Exit(); }, false);
}

void PopupExitForGameLoad::Exit() { engine::app().application().quit(); }

void PopupExitForGameLoad::update()
{
    elapsedTimeKey += engine::unscaled_delta_time();
    if (engine::app().input().back_held() && elapsedTimeKey >= DELAY_KEY_PRESS) {
        // Starts the delay again, so a key still held does not call Exit every frame.
        elapsedTimeKey = 0.0f;
        Exit();
    }
}

const engine::MethodTable* PopupExitForGameLoad::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"Exit", &PopupExitForGameLoad::Exit}});
    return &table;
}
