#pragma once
// Intro page 1: next shows page 2; no previous page.
#include "shell/intro/ZUIntroPage.h"

class ZUIntro1 : public ZUIntroPage {
protected:
    void Next(ZUSceneLoader& sl) override;
    void Prev(ZUSceneLoader&) override {}
    bool HasPrev() const override { return false; }
};
