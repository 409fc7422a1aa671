/*
 * Ties a widget to the local user's level notifications, which find their handler by name in the
 * method table.
 */
#include "collection/screens/SubTokenDisplay.h"

#include "engine/GameObject.h"
#include "state/ZULocalUser.h"

void SubTokenDisplay::start()
{
    ZULocalUser::Instance().RegistDisplayLevel(DisplayedSubToken(), &game_object());
    _isInit = true;
}

// Before start the object is not registered yet, so no level is requested.
void SubTokenDisplay::on_enable()
{
    if (_isInit)
        ZULocalUser::Instance().RequestResetSubToken(DisplayedSubToken(), &game_object());
}

const engine::MethodTable* SubTokenDisplay::method_table() const
{
    // The pointer names a virtual method, so the derived class's override runs.
    static const engine::MethodTable table(Component::method_table(),
                                           {{"NotifyChangeSubToken", &SubTokenDisplay::NotifyChangeSubToken}});
    return &table;
}
