#pragma once
// The start-up device-mismatch notice ("UI/Common/NotMacthDID"). The loader
// writes both texts; the button opens the community page and the notice
// stays.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class NotMatchDID : public engine::Component {
public:
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::Text> _descID;
    engine::Ref<engine::Button> _btn;

protected:
    void start() override;
};
