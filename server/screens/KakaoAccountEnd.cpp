/*
 * Cuts the device's ties to the account in three steps: stored preferences, local saving, then the
 * messenger login if a client object exists.
 */
#include "server/screens/KakaoAccountEnd.h"

#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "server/ZUKakaoClient.h"
#include "state/ZULocalUser.h"

void KakaoAccountEnd::WipeDevice()
{
    engine::Preferences& prefs = engine::app().prefs();
    prefs.delete_all();
    prefs.flush();
    // Otherwise a later save could write the old data back.
    ZULocalUser::Instance().DisableSaveData();
    if (ZUKakaoClient* client = engine::find_first<ZUKakaoClient>())
        client->Client().Logout();
}
