/*
 * Switches one popup between a waiting state and an outcome state. GoActive sets the waiting text
 * and hides the close buttons; each Show method goes through ShowOutcome, which replaces the text
 * and reveals them.
 */
#include "server/screens/PopupKakaoWaiting.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"

void PopupKakaoWaiting::GoActive()
{
    if (_tGuide)
        _tGuide->set_text(TEXT_CONNECTING);
    for (engine::Button* button : {_btnExitTranparent.get(), _btnExit.get()}) {
        if (!button)
            continue;
        // Each opening adds the handler again, so without the removal one click could close
        // several popups.
        button->on_click.remove_all();
        button->on_click.add([] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
        }, this);
    }
    SetButtonsShown(false);
}

void PopupKakaoWaiting::Show_Fail(const engine::Value& obj)
{
    // Escaping makes markup in the reason appear as plain characters instead of styling the label.
    ShowOutcome(engine::text::format(TEXT_FAIL, RichText::EscapeRichText(obj.as_text())));
}

void PopupKakaoWaiting::Show_FailSendPresent(int error_code)
{
    ShowOutcome(error_code == 1 ? TEXT_FRIEND_GONE : TEXT_FAIL_PRESENT);
}

void PopupKakaoWaiting::ShowOutcome(const std::string& text)
{
    if (_tGuide)
        _tGuide->set_text(text);
    SetButtonsShown(true);
}

void PopupKakaoWaiting::SetButtonsShown(bool shown)
{
    for (engine::Button* button : {_btnExitTranparent.get(), _btnExit.get()})
        if (button)
            button->game_object().set_active(shown);
}
