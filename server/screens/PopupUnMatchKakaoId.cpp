#include "server/screens/PopupUnMatchKakaoId.h"

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Text.h"
#include "shell/RichText.h"
#include "state/ZULocalUser.h"

void PopupUnMatchKakaoId::GoActive(engine::GameObject* callbackGO, const std::string& kid, const std::string& kname,
                                   const std::string& kPreName)
{
    _callbackGO = callbackGO;
    _kid = kid;
    _kname = kname;
    if (_goExit)
        _goExit->set_active(false);
    if (_tDesc)
        _tDesc->set_text(engine::text::format(TEXT_DESC, RichText::EscapeRichText(kPreName),
                                              RichText::EscapeRichText(kname)));
    if (_btnGoAhead) {
        _btnGoAhead->on_click.remove_all();
        _btnGoAhead->on_click.add([this] { ClickGoAhead(); }, this);
    }
    if (_btnCancel) {
        _btnCancel->on_click.remove_all();
        _btnCancel->on_click.add([] {}, this);
    }
}

void PopupUnMatchKakaoId::ClickGoAhead()
{
    // Nothing of the old account's data may survive into the new one.
    engine::Preferences& prefs = engine::app().prefs();
    prefs.delete_all();
    prefs.flush();
    // The run's state is the old account's too: start it over, or the next
    // save would write the old data back.
    ZULocalUser::Instance().ResetUser();
    ZULocalUser::SetKakao(_kid, _kname);
    if (engine::GameObject* callback = _callbackGO.get())
        callback->send("NextCompleteLogin");
    game_object().set_active(false);
}

void PopupUnMatchKakaoId::Response_Logout()
{
    if (_goExit)
        _goExit->set_active(true);
    call_after(QUIT_SECONDS, [] { engine::app().application().quit(); }, false);
}
