#pragma once
// What the main screen asks of the battle controller and the controllers it
// holds (tutorial, deck, relics, dungeons, magic, PVP). The battle controller
// implements it on its scene object; the main screen finds it when it needs
// it (engine::find_first<IMainScreenLinks>()), so the shell does not depend
// on the later layers. Without one, those steps are skipped.
#include "data/ZUDouble.h"
#include "state/LocalUserEnums.h"

class ZUTimerController;

class IMainScreenLinks {
public:
    virtual ~IMainScreenLinks() = default;

    // ZUTutorialController::ShowTutorial: opens the tutorial panel after
    // `delay` seconds; the panel marks the tutorial done when closed.
    virtual void ShowTutorial(TUTORIAL_INDEX tutorialIndex, float delay) = 0;
    // ZUDeckController::RefreshMainList.
    virtual void RefreshDeckMainList() = 0;
    // ZURelicController::ClickGotoMain.
    virtual void RelicClickGotoMain() = 0;
    // ZUDungeonController::OnTabbed.
    virtual void DungeonOnTabbed() = 0;
    // ZUMagicController::ChangedTokenNum.
    virtual void MagicChangedTokenNum(const ZUDouble& num) = 0;
    // The magic controller's named-timer service (the interface instance),
    // which battle rebuilds leave alone; null when there is none.
    virtual ZUTimerController* GetInterfaceTimer() = 0;

    // ZUPVPController: league data from the server.
    virtual bool IsSetPvpInfo() const = 0;
    virtual int GetPvpGround() const = 0;
    virtual int GetPvpRating() const = 0;

    // The scene's links, or null.
    static IMainScreenLinks* Find();
};
