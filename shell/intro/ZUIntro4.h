#pragma once
// Intro page 4, the last: next marks the intro as seen ("ShowIntro" = 1) and
// starts the start-up; previous shows page 3.
#include "shell/intro/ZUIntroPage.h"

class ZUIntro4 : public ZUIntroPage {
protected:
    void Next(ZUSceneLoader& sl) override;
    void Prev(ZUSceneLoader& sl) override;
};
