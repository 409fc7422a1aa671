#pragma once
// ZUInputName: the tutorial's name-input panel ("UI/Tutorial/InputName"),
// made by the tutorial panel for a step of the name-input type. No step has
// that type and the panel's operations do nothing: the nickname is set in
// the name-change popup.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class ZUTutorial;

class ZUInputName : public engine::Component {
public:
    static constexpr const char* RESOURCE = "UI/Tutorial/InputName";

    engine::Ref<engine::InputField> _ifName;
    engine::Ref<engine::Button> _btnConfirm;
    engine::Ref<engine::Text> _tWarnning;

    void Init(ZUTutorial*) {}
    void ClickConfirm() {}
    void DoneGetIdName() {}
    void NotifyReq(const engine::json::Json&) {}
};
