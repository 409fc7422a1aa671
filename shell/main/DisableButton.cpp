/*
 * Switches a button and its label colours together; the enabled colours come from the fields, not
 * from the labels.
 */
#include "shell/main/DisableButton.h"

void DisableButton::Interactable(bool isOn)
{
    if (auto* b = _btn.get())
        b->set_interactable(isOn);
    if (auto* t = _T1.get())
        t->set_color(isOn ? _originColor1 : GREY);
    if (auto* t = _T2.get())
        t->set_color(isOn ? _originColor2 : GREY);
}
