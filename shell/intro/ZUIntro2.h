#pragma once
// Intro page 2: next shows page 3, previous page 1.
#include "shell/intro/ZUIntroPage.h"

class ZUIntro2 : public ZUIntroPage {
protected:
    void Next(ZUSceneLoader& sl) override;
    void Prev(ZUSceneLoader& sl) override;
};
