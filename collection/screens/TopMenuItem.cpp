/*
 * Prepares a menu bar for binding: Init finds the view switcher and empties the buttons, and
 * SortChangeString, also callable by name, sets the sort caption.
 */
#include "collection/screens/TopMenuItem.h"

#include "engine/GameObject.h"

void TopMenuItem::Init()
{
    // A switcher that is already set is kept.
    if (!_navi)
        _navi = game_object().get<NaviMianSub>();
    // Unset buttons come out as null and are skipped, so a menu may lack some of them.
    for (engine::Button* button :
         {_btnInvenMain.get(), _btnBuyMain.get(), _btnDeckAddMain.get(), _btnInvenShop.get(), _btnRefreshShop.get(),
          _btnDeckAddShop.get(), _btnExitShop.get(), _btnSortInven.get(), _btnDeckAddInven.get(),
          _btnInvenAddInven.get(), _btnExitInven.get()})
        if (button)
            button->on_click.remove_all();
}

void TopMenuItem::SortChangeString(const std::string& str)
{
    if (engine::Text* t = _tSort.get())
        t->set_text(str);
}

const engine::MethodTable* TopMenuItem::method_table() const
{
    static const engine::MethodTable t(Component::method_table(),
                                       {{"Init", &TopMenuItem::Init},
                                        {"SortChangeString", &TopMenuItem::SortChangeString}});
    return &t;
}
