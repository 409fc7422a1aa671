/*
 * On activation without an action, swaps both buttons' handlers for an empty one.
 */
#include "shell/screens/PopupFreeCharge.h"

void PopupFreeCharge::GoActive()
{
    for (engine::Button* b : {_btn1.get(), _btn2.get()})
        if (b) {
            b->on_click.remove_all();
            b->on_click.add([] {});
        }
}
