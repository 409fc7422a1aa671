/*
 * Links a display object to the local user's balance: the balance comes back by name through the
 * method table, and OnChangedTokenNum unpacks it for the virtual ChangedTokenNum that the displays
 * override.
 */
#include "shell/receivers/TokenReciever.h"

#include <spdlog/spdlog.h>

#include "engine/GameObject.h"
#include "state/ZULocalUser.h"

const engine::MethodTable* TokenReciever::method_table() const
{
    static const engine::MethodTable table(Component::method_table(),
                                           {{"ChangedTokenNum", &TokenReciever::OnChangedTokenNum}});
    return &table;
}

void TokenReciever::start() { RegistWithLocalUser(); }

void TokenReciever::RegistWithLocalUser()
{
    ZULocalUser::Instance().RegistDisplayToken(_token, &game_object());
    isInit = true;
}

void TokenReciever::on_enable()
{
    // Before start there is no registration yet, and registering brings the balance by itself.
    if (isInit)
        ZULocalUser::Instance().RequestResetToken(_token, &game_object());
}

void TokenReciever::OnChangedTokenNum(const engine::Value& num)
{
    const ZUDouble* value = num.get_opaque<ZUDouble>();
    // A payload of another type gives null; the display then keeps what it showed.
    if (!value) {
        spdlog::error("{}: ChangedTokenNum without a number ({})", path(), num.debug_string());
        return;
    }
    ChangedTokenNum(*value);
}

void TokenReciever::ChangedTokenNum(const ZUDouble& num) { spdlog::info(" token : {}", num.GetStringNum()); }
