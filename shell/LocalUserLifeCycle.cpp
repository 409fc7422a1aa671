/*
 * Turns engine callbacks on the local user's object into saves and popups. Each frame in the main
 * scene, update first gives the notice about stored data, then asks about an unreadable save, then
 * runs the periodic save, and handles the back key last. The notice and the question wait for a
 * PopupManager, each with its own flag that keeps it from coming twice. A failed save reports back
 * through the handler that awake installs on ZULocalUser and on_destroy takes off again.
 */
#include "shell/LocalUserLifeCycle.h"

#include <array>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "shell/IBannerAd.h"
#include "shell/PopupManager.h"
#include "data/ZUDataManager.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonWithString.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

// Popups that end the run (the app quits after them): the back key leaves
// them alone.
constexpr std::array<POPUP, 5> kBackKeyProof = {POPUP::LOAD_COMPLETE, POPUP::LEAVE_KAKAO, POPUP::LOGOUT_KAKAO,
                                                POPUP::LOGOUT_KAKAO_ANITIME, POPUP::NOT_MATCHING_DEVICE};

} // namespace

LocalUserLifeCycle& LocalUserLifeCycle::Attach()
{
    engine::GameObject& obj = ZULocalUser::Instance().game_object();
    // A repeated call gets the component already there, so there is one set of timers and
    // once-per-run flags.
    if (LocalUserLifeCycle* existing = obj.get<LocalUserLifeCycle>())
        return *existing;
    return obj.add_component<LocalUserLifeCycle>();
}

void LocalUserLifeCycle::awake()
{
    // On the local user's own object.
    if (ZULocalUser* user = game_object().get<ZULocalUser>())
        user->SetSaveFailedHandler(ShowSaveFailed);
}

void LocalUserLifeCycle::on_destroy()
{
    // With the empty handler in place, a failed save no longer opens a popup once this component
    // is gone.
    if (ZULocalUser* user = game_object().get<ZULocalUser>())
        user->SetSaveFailedHandler({});
}

void LocalUserLifeCycle::ShowSaveFailed()
{
    // Without a popup manager the notice is dropped, not queued for later.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 static_cast<int32_t>(PopupCommon::DESC::FAIL_SAVE));
}

void LocalUserLifeCycle::AskAboutUnreadableSave()
{
    ZULocalUser* user = game_object().get<ZULocalUser>();
    PopupManager* pm = PopupManager::Instance();
    // Returning before the flag is set means the question is tried again on the next frame, for
    // instance while the scene has no popup manager yet.
    if (!user || !pm || !user->IsSaveHeldAfterFailedLoad())
        return;
    m_askedAboutUnreadableSave = true;
    // The answer may come many frames later; the handle then yields null if the user object was
    // destroyed, where a captured raw pointer would dangle.
    engine::Ref<ZULocalUser> keep = user;
    pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::YES_NO),
             ZUDataManager::Instance().GetLocalizedString("uiSaveUnreadable"), [keep] {
                 if (ZULocalUser* u = keep.get()) {
                     // The hold must be released first, so that the save right after it is allowed
                     // to replace the stored data.
                     u->ConfirmNewPlayerAfterFailedLoad();
                     u->SaveMB();
                 }
                 if (PopupManager* p = PopupManager::Instance())
                     p->CloseLastPopup();
             });
}

void LocalUserLifeCycle::TellAboutStoredData()
{
    ZULocalUser* user = game_object().get<ZULocalUser>();
    PopupManager* pm = PopupManager::Instance();
    if (!user || !pm)
        return;
    // Set even when there turns out to be nothing to tell, so the load result is looked at once
    // per run.
    m_toldAboutStoredData = true;
    const char* key = nullptr;
    // At most one notice is shown, and the load result goes before the file check: a RECOVERED
    // save with a file set aside gives only "uiPrefsRecovered".
    if (user->GetLoadResult() == ZULocalUser::LOAD_RESULT::RESTORED)
        key = "uiSaveRestored";
    else if (user->GetLoadResult() == ZULocalUser::LOAD_RESULT::RECOVERED)
        key = "uiPrefsRecovered";
    else if (!engine::app().prefs().set_aside_file().empty())
        key = "uiPrefsSetAside";
    if (!key)
        return;
    pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::ONLY_CONFIRM),
             ZUDataManager::Instance().GetLocalizedString(key));
}

void LocalUserLifeCycle::SaveUnsavedChange()
{
    // The timer also grows while nothing changes, so a first change after 10 quiet seconds is
    // saved in the same frame (10 >= 3), not 3 s later.
    m_sinceAutoSave += engine::unscaled_delta_time();
    ZULocalUser* user = game_object().get<ZULocalUser>();
    if (!user || !user->HasUnsavedChange() || m_sinceAutoSave < m_autoSaveWait)
        return;
    // Before the battle controller is ready (or while saving is held or
    // disabled) there is nothing to write yet: no failure.
    if (SAVELOAD_100::CheckNullError() || user->IsDisableSaveData() || user->IsSaveHeldAfterFailedLoad())
        return;
    // The returns above leave the timer alone, so a change that had to wait is saved on the first
    // frame that permits it.
    m_sinceAutoSave = 0.0f;
    m_autoSaveWait = user->SaveMB() ? AUTO_SAVE_SECONDS : AUTO_SAVE_RETRY_SECONDS;
}

void LocalUserLifeCycle::update()
{
    if (engine::app().scenes().active_index() == ZULocalUser::MAIN_SCENE_INDEX) {
        if (!m_toldAboutStoredData)
            TellAboutStoredData();
        if (!m_askedAboutUnreadableSave)
            AskAboutUnreadableSave();
        SaveUnsavedChange();
    }
    // Counts in every scene. At double game speed, 0.15 s of real time fill the 0.3 s.
    elapsedTimeKey += engine::delta_time();
    if (!engine::app().input().back_held() || elapsedTimeKey < DELAY_KEY_PRESS)
        return;
    if (engine::app().scenes().active_index() != ZULocalUser::MAIN_SCENE_INDEX)
        return;
    elapsedTimeKey = 0.0f;
    OnBackKey();
}

void LocalUserLifeCycle::OnBackKey()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    if (engine::GameObject* top = pm->GetLastPopup()) {
        // Only the top popup is compared, so one of these lying beneath another does not keep that
        // other from closing.
        for (POPUP proof : kBackKeyProof)
            if (pm->FindShowedPopup(proof) == top)
                return;
        pm->CloseLastPopup();
        return;
    }
    if (pm->FindShowedPopup(POPUP::EXIT))
        return;
    // CloseLastPopup hides this banner again when the exit popup is closed.
    if (IBannerAd* ad = engine::find_first<IBannerAd>())
        ad->RequestBanner();
    // Saved first: a save failure's notice then lies under the quit
    // question, which the player asked for and sees first.
    ZULocalUser::Instance().SaveMB();
    pm->Show(POPUP::EXIT, 0, 0);
}

void LocalUserLifeCycle::on_application_pause(bool paused)
{
    // No video-ad plug-in here to tell of the pause or the resume.
    if (paused)
        ZULocalUser::Instance().SaveMB();
}
