#pragma once
// What the four intro pages share: Init binds the page to the first scene's
// loader and (re)binds its buttons, removing earlier click handlers first.
// Each page says where its buttons lead.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class ZUSceneLoader;

class ZUIntroPage : public engine::Component {
public:
    engine::Ref<engine::Button> _btnNext;
    // Pages 2 to 4.
    engine::Ref<engine::Button> _btnPrev;

    void Init(ZUSceneLoader* sl);
    ZUSceneLoader* GetSceneLoader() const;

protected:
    virtual void Next(ZUSceneLoader& sl) = 0;
    // Pages without a previous page leave it empty.
    virtual void Prev(ZUSceneLoader& sl) = 0;
    virtual bool HasPrev() const { return true; }

private:
    engine::Ref<ZUSceneLoader> _sceneLoader;
};
