#pragma once
// ZUTutorialController: shows the tutorial steps the screens ask for, after
// their delay, on the tutorial panel (ZUTutorial), and plays the rebirth
// effect after every rebirth, followed by the first-rebirth step or the
// rebirth summary. A step is "showing" (IsShow) from the request until one
// is confirmed; the battle build then asks for no steps of its own.
//
// Lives on a child object of "ZUGameController" (RegisterEconomy); the
// battle controller runs Init. The panel is made under "IdleGameUI" at the
// first Init. Main thread only.
#include <map>

#include "economy/tutorial/ZUTutoData.h"
#include "economy/tutorial/ZUTutorial.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "shell/main/ITutorialLink.h"

class ZUTutorialController : public engine::Component, public ITutorialLink {
public:
    static constexpr const char* PANEL_RESOURCE = "UI/Tutorial/Tutorial";
    static constexpr const char* UI_ROOT = "IdleGameUI";
    static constexpr float REBIRTH_DELAY = 2.0f;
    static constexpr float REBIRTH_DELAY_LEVUP = 5.0f;
    static constexpr float REBIRTH_BUFF_POPUP_DELAY = 3.0f;
    static constexpr float REBIRTH_FX_TIME = 3.0f;

    // The rebirth effect object (set by the builder; optional).
    engine::Ref<engine::GameObject> _fxRebirth;

    void Init() override;
    void ShowTutorial(TUTORIAL_INDEX tutorialIndex, float delay) override;
    bool IsShow() override { return _isShow; }
    void ShowRebirth(bool isLevupStage50) override;

    // The table entry; null for a step without pages.
    const ZUTutoData* GetTutoData(TUTORIAL_INDEX index) const;
    ZUTutorial* Panel() const { return _tutorial.get(); }
    bool IsLoaded() const { return _isLoadedTutorial; }
    // A step was confirmed.
    void OnClosed() { _isShow = false; }
    // The main tab bar's minion-tab arrow, after `delay` seconds.
    void ShowMinionArrowLater(float delay);
    // The first rebirth's request, sent once no other request is in flight:
    // the server drops a second one, and the step that asks for it is
    // already done and does not come back.
    void SendFirstRebirth(int reward);

private:
    engine::Task ShowAfter(TUTORIAL_INDEX index, float delay);
    engine::Task RebirthEffect(bool isLevupStage50);
    engine::Task MinionArrowAfter(float delay);
    engine::Task FirstRebirthWhenFree(int reward);
    void ActivateFx(bool on);

    bool _isLoadedTutorial = false;
    bool _isShow = false;
    engine::Ref<ZUTutorial> _tutorial;
    std::map<TUTORIAL_INDEX, ZUTutoData> _tutoDatas;
};
