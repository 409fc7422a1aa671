/*
 * Keeps one of a panel's views active at a time. Each public switch passes a single true flag to
 * Show, which then sets every view that exists.
 */
#include "shell/main/NaviMianSub.h"

void NaviMianSub::start()
{
    _isStarted = true;
    ClickGotoMain();
}

void NaviMianSub::on_enable()
{
    // An enable before start is ignored, because start itself opens the main view; later enables
    // go back to it.
    if (_isStarted)
        ClickGotoMain();
}

void NaviMianSub::ClickGotoMain() { Show(true, false, false); }
void NaviMianSub::ClickGotoSub() { Show(false, true, false); }
void NaviMianSub::ClickGotoInven() { Show(false, false, true); }

void NaviMianSub::Show(bool main, bool sub, bool inven)
{
    if (auto* o = _mainGo.get())
        o->set_active(main);
    if (auto* o = _subGo.get())
        o->set_active(sub);
    if (auto* o = _invenGo.get())
        o->set_active(inven);
}

const engine::MethodTable* NaviMianSub::method_table() const
{
    // Makes the three switches callable by name, on top of the base class's table.
    static const engine::MethodTable t(Component::method_table(),
                                       {{"ClickGotoMain", &NaviMianSub::ClickGotoMain},
                                        {"ClickGotoSub", &NaviMianSub::ClickGotoSub},
                                        {"ClickGotoInven", &NaviMianSub::ClickGotoInven}});
    return &t;
}
