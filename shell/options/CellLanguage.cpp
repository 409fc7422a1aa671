/*
 * Fills one row of the language list and makes a press on it open the confirmation popup for that
 * language.
 */
#include "shell/options/CellLanguage.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "shell/PopupManager.h"

std::string CellLanguage::Label(int lang)
{
    switch (lang) {
    case 1:
        return "日本語";
    case 2:
        return "中文(繁体)";
    case 3:
        return "한국어";
    default:
        return "English";
    }
}

int CellLanguage::StoredLanguage() { return engine::app().prefs().get_int(KEY_LANG, 0); }

void CellLanguage::Reset(int lang)
{
    _lang = lang;
    // The mark follows the stored language, not the press, so it moves only when the rows are
    // reset after a change.
    if (_imgSelected)
        _imgSelected->game_object().set_active(StoredLanguage() == lang);
    if (_tLang)
        _tLang->set_text(Label(lang));
    if (_btn) {
        // Resetting a row again would otherwise stack handlers and show several popups per press.
        _btn->on_click.remove_all();
        _btn->on_click.add(
            [lang] {
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::CONFIRM_LANGUAGE, 0, engine::Value(int32_t{lang}));
            },
            this);
    }
}
