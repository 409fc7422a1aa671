/*
 * Wipes the device's preferences after a yes/no question and quits. Click only asks; ResetAndQuit
 * is the callback handed to the popup and does the work.
 */
#include "shell/options/OptionTestReset.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"
#include "shell/options/OptionSettings.h"
#include "shell/screens/PopupCommonWithString.h"
#include "state/ZULocalUser.h"

void OptionTestReset::awake()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([this] { Click(); }, this);
    }
}

void OptionTestReset::Click()
{
    if (!OptionSettings::Current().enableTestReset)
        return;
    // The callback captures nothing and calls a static method, so it does not depend on this menu
    // entry still existing.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::YES_NO),
                 engine::Value(std::string(CONFIRM_TEXT)), [] { ResetAndQuit(); });
}

void OptionTestReset::ResetAndQuit()
{
    // The pause and quit of this run must not write the save back.
    ZULocalUser::Instance().DisableSaveData();
    engine::Preferences& prefs = engine::app().prefs();
    // Saving is already off at this point, so nothing can refill the store between here and the
    // quit. A failed flush is logged, and the game quits all the same.
    prefs.delete_all();
    if (!prefs.flush())
        spdlog::error("OptionTestReset: the emptied preference store could not be written");
    engine::app().application().quit();
}
