/*
 * Turns the first page toggle on and the rest off, at start and at each later enable.
 */
#include "modes/screens/TabPvp.h"

void TabPvp::start()
{
    _isStarted = true;
    OpenFirstPage();
}

void TabPvp::on_enable()
{
    if (_isStarted)
        OpenFirstPage();
}

void TabPvp::OpenFirstPage()
{
    for (size_t i = 0; i < _toggle.size(); ++i)
        if (engine::Toggle* toggle = _toggle[i].get())
            toggle->set_is_on(i == 0);
}
