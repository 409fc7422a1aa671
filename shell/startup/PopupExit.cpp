/*
 * Quits the app through Exit, which the method table also offers under its name.
 */
#include "shell/startup/PopupExit.h"

#include "engine/App.h"
#include "engine/Application.h"

void PopupExit::Exit() { engine::app().application().quit(); }

const engine::MethodTable* PopupExit::method_table() const
{
    static const engine::MethodTable table(Component::method_table(), {{"Exit", &PopupExit::Exit}});
    return &table;
}
