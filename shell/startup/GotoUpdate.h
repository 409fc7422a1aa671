#pragma once
// The update-required gate ("UI/Common/VersionUpdateMust"): one button that
// opens the store page; the gate stays.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class GotoUpdate : public engine::Component {
public:
    engine::Ref<engine::Button> _btnGotoUpdate;

protected:
    void start() override;
};
