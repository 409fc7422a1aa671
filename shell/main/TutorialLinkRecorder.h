#pragma once
// A tutorial link that does nothing but record its calls: the battle's
// default while no tutorial controller is registered, and the tests'
// stand-in. No step shows unless set.
#include <string>

#include "shell/main/ITutorialLink.h"
#include "shell/main/LinkCallLog.h"

class TutorialLinkRecorder : public ITutorialLink {
public:
    void ShowTutorial(TUTORIAL_INDEX tutorialIndex, float) override
    {
        log.Record("ShowTutorial " + std::to_string(static_cast<int>(tutorialIndex)));
    }
    void Init() override { log.Record("Init"); }
    bool IsShow() override { return isShow; }
    void ShowRebirth(bool isLevupStage50) override
    {
        log.Record(std::string("ShowRebirth ") + (isLevupStage50 ? "1" : "0"));
    }

    LinkCallLog log{"tutorial"};
    bool isShow = false;
};
