#pragma once
// The update-recommended notice ("UI/Common/VersionUpdateNeed"): the update
// button opens the store page and the notice stays; the later button hides it
// and asks "Camera_main" to "RunMain" (nothing answers that today).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class GotoUpdateMinor : public engine::Component {
public:
    engine::Ref<engine::Button> _btnGotoUpdate;
    engine::Ref<engine::Button> _btnLator;

protected:
    void start() override;
};
