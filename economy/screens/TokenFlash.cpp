/*
 * Hides the token text when EndFlash is called by name, which the method table makes possible.
 */
#include "economy/screens/TokenFlash.h"

#include "engine/MethodTable.h"

const engine::MethodTable* TokenFlash::method_table() const
{
    static const engine::MethodTable table(nullptr, {{"EndFlash", &TokenFlash::EndFlash}});
    return &table;
}

void TokenFlash::EndFlash()
{
    if (engine::Text* text = _text.get())
        text->set_enabled(false);
}
