/*
 * Keeps the toggle, the stored preference and the audio in step; "on" means muted throughout.
 */
#include "shell/options/OptionToggleSound.h"

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Toggle.h"

void OptionToggleSound::awake()
{
    engine::Toggle* toggle = game_object().get<engine::Toggle>();
    if (!toggle)
        return;
    toggle->on_value_changed.remove_all();
    toggle->on_value_changed.add([this](bool isOn) { onChanged(isOn); }, this);
    // Set after the handler is bound. Should the toggle report this change, onChanged merely
    // stores the same value again and applies it to the audio.
    toggle->set_is_on(engine::app().prefs().get_int(KEY_SOUND_MUTE, 0) != 0);
}

void OptionToggleSound::onChanged(bool isOn)
{
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_int(KEY_SOUND_MUTE, isOn ? 1 : 0);
    prefs.flush();
    engine::app().audio().pause_all(isOn);
}

void OptionToggleSound::ApplyStored()
{
    engine::app().audio().pause_all(engine::app().prefs().get_int(KEY_SOUND_MUTE, 0) != 0);
}
