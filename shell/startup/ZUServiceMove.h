#pragma once
// The service-move panel: close, or go on to entering a transfer code
// (POPUP_LOAD). SetCode shows a code instead of the go-to-load button.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ZUServiceMove : public engine::Component {
public:
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Button> _btnGotoSave;
    engine::Ref<engine::Text> _tCode;

    void SetCode(const std::string& code);

protected:
    void start() override;
};
