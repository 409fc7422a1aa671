#pragma once
// Intro page 3: next shows page 4, previous page 2.
#include "shell/intro/ZUIntroPage.h"

class ZUIntro3 : public ZUIntroPage {
protected:
    void Next(ZUSceneLoader& sl) override;
    void Prev(ZUSceneLoader& sl) override;
};
