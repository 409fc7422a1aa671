/*
 * Runs a shared question panel. Show opens it, hides both buttons and sets up those the details
 * ask for; Instance keeps the panel it finds until that panel is destroyed.
 */
#include "shell/screens/ModalPanel.h"

#include <spdlog/spdlog.h>

#include "engine/Objects.h"

engine::Ref<ModalPanel> ModalPanel::modalPanel;

ModalPanel* ModalPanel::Instance()
{
    if (ModalPanel* panel = modalPanel.get())
        return panel;
    ModalPanel* found = engine::find_first<ModalPanel>();
    if (!found) {
        spdlog::error("one active ModalPanel is needed in the scene");
        return nullptr;
    }
    modalPanel = found;
    return found;
}

void ModalPanel::on_destroy()
{
    // Only the cached panel clears the reference; another one going away leaves it alone.
    if (modalPanel.get() == this)
        modalPanel.reset();
}

void ModalPanel::SetUp(engine::Button* button, engine::Text* caption, const EventButtonDetails& details)
{
    if (!button)
        return;
    // Otherwise the answers of the previous question would run again along with the new ones.
    button->on_click.remove_all();
    if (details.action)
        button->on_click.add(details.action);
    // The action runs first and may destroy the panel, so the closing handler checks a Ref instead
    // of holding a bare pointer.
    engine::Ref<ModalPanel> self(this);
    button->on_click.add([self] {
        if (ModalPanel* panel = self.get())
            panel->ClosePanel();
    });
    if (caption)
        caption->set_text(details.buttonTitle);
    button->game_object().set_active(true);
}

void ModalPanel::Show(const ModalPanelDetails& details)
{
    if (engine::GameObject* panel = modalPanelObject.get())
        panel->set_active(true);
    // Hiding both first keeps a second button from an earlier question out of one with a single
    // answer.
    for (engine::Button* b : {button1.get(), button2.get()})
        if (b)
            b->game_object().set_active(false);
    if (engine::Text* q = question.get())
        q->set_text(details.question);
    SetUp(button1.get(), button1Text.get(), details.detailBtn1);
    if (details.detailBtn2)
        SetUp(button2.get(), button2Text.get(), *details.detailBtn2);
}

void ModalPanel::ClosePanel()
{
    if (engine::GameObject* panel = modalPanelObject.get())
        panel->set_active(false);
}
