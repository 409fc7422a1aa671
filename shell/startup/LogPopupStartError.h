#pragma once
// The start-up network-error notice ("UI/Common/NetErrorStart"; also the
// unknown-error notice). The loader writes the failure text into _desc; the
// button opens the community page and hides the notice.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LogPopupStartError : public engine::Component {
public:
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::Button> _btn;

protected:
    void start() override;
};
