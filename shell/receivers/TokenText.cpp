/*
 * Finds its text before registering, because the balance that registration sends is written there.
 */
#include "shell/receivers/TokenText.h"

#include "engine/GameObject.h"

void TokenText::start()
{
    _txt = game_object().get<engine::Text>();
    RegistWithLocalUser();
}

void TokenText::ChangedTokenNum(const ZUDouble& num)
{
    if (engine::Text* t = _txt.get())
        t->set_text(num.GetStringNum());
}
