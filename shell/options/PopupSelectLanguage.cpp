#include "shell/options/PopupSelectLanguage.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/options/CellLanguage.h"
#include "state/ZULocalUser.h"

void PopupSelectLanguage::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    int lang = param ? param->GetParamIndex() : 0;
    if (lang < 1 || lang > 3)
        lang = 0;
    if (_tLang)
        _tLang->set_text(CellLanguage::Label(lang));
    if (_btn) {
        _btn->on_click.remove_all();
        _btn->on_click.add([this, lang] { Confirm(lang); }, this);
    }
}

void PopupSelectLanguage::Confirm(int lang)
{
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_int(CellLanguage::KEY_LANG, lang);
    // The app quits for the new language: the play so far is saved first
    // (a failed save shows its notice under the restart popup).
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.SaveMB())
        prefs.flush();
    user.DisableSaveData();
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::LOAD_COMPLETE, 0, engine::Value(int32_t{0}));
}
