/*
 * Connects the two consent boxes and the two page buttons to stored preferences and the browser.
 * Both boxes go through Consent, which differs only by key and toggle, so each consent is stored
 * and locked on its own. Nothing here reports that both are given; other code can read that from
 * the preferences.
 */
#include "shell/intro/ZUPrivacy.h"

#include "engine/App.h"
#include "engine/Preferences.h"
#include "shell/startup/WebPage.h"
#include "shell/startup/ZUStartupSettings.h"

void ZUPrivacy::start()
{
    if (engine::Toggle* t = _togglePrivacy.get()) {
        t->on_value_changed.remove_all();
        t->on_value_changed.add([this](bool on) { onChangedPrivacy(on); }, this);
    }
    if (engine::Toggle* t = _toggleTerm.get()) {
        t->on_value_changed.remove_all();
        t->on_value_changed.add([this](bool on) { onChangedTerm(on); }, this);
    }
    if (engine::Button* b = _btnPrivacy.get()) {
        b->on_click.remove_all();
        b->on_click.add([this] { onClickPrivacy(); }, this);
    }
    if (engine::Button* b = _btnTerm.get()) {
        b->on_click.remove_all();
        b->on_click.add([this] { onClickTerm(); }, this);
    }

    // Must follow the handlers above: only Consent locks a box, so a stored 1 locks it through the
    // change event raised by ticking it here. That also writes the same 1 again.
    const engine::Preferences& prefs = engine::app().prefs();
    if (engine::Toggle* t = _togglePrivacy.get())
        t->set_is_on(prefs.get_int(PREF_PRIVACY, 0) != 0);
    if (engine::Toggle* t = _toggleTerm.get())
        t->set_is_on(prefs.get_int(PREF_TERM, 0) != 0);
}

void ZUPrivacy::Consent(bool isOn, const char* key, engine::Toggle* toggle)
{
    // Unticking never withdraws a consent: a stored 1 stays.
    if (!isOn)
        return;
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_int(key, 1);
    // A consent is kept at once, not with the next save.
    prefs.flush();
    if (toggle)
        toggle->set_interactable(false);
}

void ZUPrivacy::onChangedPrivacy(bool isOn) { Consent(isOn, PREF_PRIVACY, _togglePrivacy.get()); }

void ZUPrivacy::onChangedTerm(bool isOn) { Consent(isOn, PREF_TERM, _toggleTerm.get()); }

void ZUPrivacy::onClickPrivacy() { WebPage::Open(ZUStartupSettings::Get().privacyUrl); }

void ZUPrivacy::onClickTerm() { WebPage::Open(ZUStartupSettings::Get().termsUrl); }
