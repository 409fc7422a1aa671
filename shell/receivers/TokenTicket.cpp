/*
 * Writes the balance beside the dungeon-ticket capacity; awake finds the text, so it is ready when
 * the inherited start registers.
 */
#include "shell/receivers/TokenTicket.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

void TokenTicket::awake() { _txt = game_object().get<engine::Text>(); }

void TokenTicket::ChangedTokenNum(const ZUDouble& num)
{
    if (engine::Text* t = _txt.get())
        t->set_text(engine::text::format("{0} / {1}", num.GetInt1000ForSecure(),
                                         ZULocalUser::Instance().GetDungoneTotalTicketNum()));
}
