#include "shell/intro/ZUIntro4.h"

#include "engine/App.h"
#include "engine/Preferences.h"
#include "shell/ZUSceneLoader.h"

void ZUIntro4::Next(ZUSceneLoader& sl)
{
    engine::Preferences& prefs = engine::app().prefs();
    prefs.set_int(ZUSceneLoader::PREF_SHOW_INTRO, 1);
    // Written now: the intro is seen once, even if the run ends before the
    // first save.
    prefs.flush();
    sl.ShowLoadingAfterIntro();
}

void ZUIntro4::Prev(ZUSceneLoader& sl) { sl.DoIntro3(); }
