/*
 * Writes the balance as a whole number; the text must be found before registering, which delivers
 * the first balance.
 */
#include "shell/receivers/TokenTrueText.h"

#include "engine/GameObject.h"
#include "engine/Text.h"

void TokenTrueText::start()
{
    _txt = game_object().get<engine::Text>();
    RegistWithLocalUser();
}

void TokenTrueText::ChangedTokenNum(const ZUDouble& num)
{
    if (engine::Text* t = _txt.get())
        t->set_text(engine::text::format("{0}", static_cast<long long>(num.GetLongForSecure())));
}
