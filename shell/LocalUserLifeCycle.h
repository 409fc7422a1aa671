#pragma once
// The shell's side of the local user's life: the back key of the main scene,
// the save when the app is paused, and the notice when a save fails. It lives
// on the local user's own object (kept across scene loads), so state/ stays
// free of screens.
//
// Back key, every frame: a timer of scaled game time grows (speed buffs
// shorten the 0.3 s repeat delay, a stopped clock holds it). While the key is
// held and 0.3 s have passed, in the main scene only (elsewhere the timer is
// not reset), the timer restarts and:
//  - with an exit-for-restart popup on top (load complete, Kakao logout,
//    logout at any time, Kakao leave, device mismatch) nothing happens;
//  - else with a popup open, the top one closes (the exit popup too);
//  - else the banner ad is requested, the exit popup opens and the game saves.
// A held key therefore acts again every 0.3 s.
//
// Pause: the game saves (ZULocalUser::SaveMB); resuming saves nothing.
// A failed save shows the common popup with message FAIL_SAVE.
//
// Spending and earning (ZULocalUser::HasUnsavedChange) are saved within
// AUTO_SAVE_SECONDS of real time in the main scene, so that a crash loses
// at most that much play; nothing is written while nothing changed, and
// after a failed save the next try waits AUTO_SAVE_RETRY_SECONDS (its notice
// is not repeated every few seconds).
//
// A stored save that could not be read was kept aside and saving is held
// (ZULocalUser::IsSaveHeldAfterFailedLoad). On reaching the main scene the
// player is asked once per run: starting over releases saving; declining
// keeps it held, so the unreadable save is never replaced unasked. Also once
// per run, on reaching the main scene: a notice when the previous save was
// loaded in place of a damaged one, one when the whole preference file could
// not be read and was set aside (the game starts anew then), and one when a
// save was recovered from such a file.
#include "engine/Component.h"

class LocalUserLifeCycle : public engine::Component {
public:
    static constexpr float DELAY_KEY_PRESS = 0.3f;
    static constexpr float AUTO_SAVE_SECONDS = 3.0f;
    static constexpr float AUTO_SAVE_RETRY_SECONDS = 60.0f;

    // Adds the component to the local user's object (creating the local user
    // on first access) unless it is there already. Start-up calls it once.
    static LocalUserLifeCycle& Attach();

    float GetElapsedTimeKey() const { return elapsedTimeKey; }

protected:
    void awake() override;
    void on_destroy() override;
    void update() override;
    void on_application_pause(bool paused) override;

private:
    void OnBackKey();
    static void ShowSaveFailed();
    void AskAboutUnreadableSave();
    void TellAboutStoredData();
    void SaveUnsavedChange();

    float elapsedTimeKey = 0.0f;
    // Real time since the last periodic save, and the wait before the next.
    float m_sinceAutoSave = 0.0f;
    float m_autoSaveWait = AUTO_SAVE_SECONDS;
    bool m_askedAboutUnreadableSave = false;
    bool m_toldAboutStoredData = false;
};
