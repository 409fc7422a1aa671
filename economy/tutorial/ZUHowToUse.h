#pragma once
// ZUHowToUse: the tutorial's how-to-use panel, a child of the tutorial panel
// (ZUTutorial::_howToUse). At its start it takes the first button on its own
// object or below it: a press hides this panel and closes the tutorial's
// current step. The tutorial panel is set by the builder (Init); without it
// the step cannot be closed.
#include "engine/Component.h"
#include "engine/Handle.h"

class ZUTutorial;

class ZUHowToUse : public engine::Component {
public:
    engine::Ref<ZUTutorial> _tuto;

    void Init(ZUTutorial* t);
    // The button's action.
    void Close();

protected:
    void start() override;
};
