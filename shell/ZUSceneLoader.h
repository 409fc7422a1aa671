#pragma once
// The first scene's controller (build index 0). It binds the back key to an
// exit overlay, shows the four intro pages on a first run ("ShowIntro" 0),
// sends the start request 0.04 s after the scene starts (or after the intro),
// and on its notification loads the main scene "UI10" — or stops on a notice:
// the update-required gate, the network-error notice ("errorCode" "1", with
// the reader's text) or the unknown-error notice (any other code).
//
// The loader also gives up on the start when no notification comes within
// ZUStartupSettings::startTimeoutSeconds of real time: it shows the
// network-error notice (message 46, the time-out text), and from then on
// ignores a late notification, so the player never sees two outcomes.
//
// Screens it creates are made from their resources under their parent with
// scale 1 and the root stretched over the parent, and kept in the fields.
// Main thread only; the notification arrives on the main loop by "NotifyReq".
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "engine/Value.h"
#include "engine/ui/Image.h"

class ZUSceneLoader : public engine::Component {
public:
    static constexpr float DELAY_KEY_PRESS = 0.3f;
    static constexpr double START_DELAY = 0.04;
    static constexpr double LOAD_DELAY = 0.04;
    static constexpr const char* PREF_SHOW_INTRO = "ShowIntro";
    static constexpr const char* MAIN_SCENE = "UI10";

    static constexpr const char* PATH_EXIT = "UI/Popup/ExitForSceneLoader";
    static constexpr const char* PATH_INTRO[4] = {"UI/Intro/Intro 1", "UI/Intro/Intro 2", "UI/Intro/Intro 3",
                                                  "UI/Intro/Intro 4"};
    static constexpr const char* PATH_NET_ERROR = "UI/Common/NetErrorStart";
    static constexpr const char* PATH_UNKNOWN_ERROR = "UI/Common/NetUnknownErrorStart";
    static constexpr const char* PATH_PRIVACY = "UI/Common/Privacy";
    static constexpr const char* PATH_UPDATE_MUST = "UI/Common/VersionUpdateMust";
    static constexpr const char* PATH_NOT_MATCH_DID = "UI/Common/NotMacthDID";

    // Set by the scene.
    engine::Ref<engine::Image> _panelIntro;
    engine::Ref<engine::Image> _box;
    engine::Ref<engine::GameObject> _uiGo;
    engine::Ref<engine::GameObject> _resourceLoadingGO;
    engine::Ref<engine::GameObject> _resourceLoadingGO2;
    engine::Ref<engine::Image> _bg;
    // Optional: made at start when the scene sets none.
    engine::Ref<engine::GameObject> _exitGO;

    // The start notification ("req" 2, "errorCode", "errorMsg", "update_must").
    void NotifyReq(const engine::Value& dict);
    void DoIntro1() { DoIntro(1); }
    void DoIntro2() { DoIntro(2); }
    void DoIntro3() { DoIntro(3); }
    void DoIntro4() { DoIntro(4); }
    // Ends the intro (the last page stays) and starts the start-up.
    void ShowLoadingAfterIntro();
    void HandleStartNetError(const std::string& ss);
    void HandleStartNetUnknownError();
    // Opens the consent panel unless both consents are given; a new panel on
    // every call. For a button of the scene.
    void ShowPrivacy();
    // Push-notification hook; nothing to do at start-up.
    static void HandleNotification(const std::string&, const engine::Value&, bool) {}

    // State, for the scene's own checks and tests.
    bool IsStartSent() const { return _startSent; }
    bool IsStartTimedOut() const { return _startTimedOut; }
    float ElapsedTimeKey() const { return elapsedTimeKey; }
    engine::GameObject* GetIntroPage(int page) const;
    engine::GameObject* GetNetErrorNotice() const { return _uiNetStartGO.get(); }
    engine::GameObject* GetUnknownErrorNotice() const { return _uiNetUnknownErrorStartGO.get(); }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
    void update() override;

private:
    void DoIntro(int page);
    engine::Task WaitAndStart(double waitTime);
    engine::Task WaitAndLoadScene(double waitTime);
    void SendStart();
    void OnStartTimeout();
    void ShowUpdateGate();
    void ShowNotMatchingDevice(const engine::Value& dict);
    // "IdleGameUI", where the gates go; the UI root when the scene has none.
    engine::GameObject* GateParent() const;
    // The resource made under `parent`, scale 1, root stretched over it.
    static engine::GameObject* CreateScreen(const char* path, engine::GameObject* parent);

    engine::Ref<engine::GameObject> _intro1GO;
    engine::Ref<engine::GameObject> _intro2GO;
    engine::Ref<engine::GameObject> _intro3GO;
    engine::Ref<engine::GameObject> _intro4GO;
    engine::Ref<engine::GameObject> _uiNetStartGO;
    engine::Ref<engine::GameObject> _uiNetUnknownErrorStartGO;
    engine::Ref<engine::GameObject> _uiUpdateMustGO;
    engine::Ref<engine::GameObject> _uiNotMatchDidGO;
    float elapsedTimeKey = 0.0f;

    engine::TaskHandle _startTimeout;
    bool _startSent = false;
    bool _startTimedOut = false;
};
