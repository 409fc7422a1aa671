#pragma once
// A PVP entry's picture, name and enter button, as a screen lays them out;
// it has no behaviour of its own.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PVPElement : public engine::Component {
public:
    engine::Ref<engine::Image> imgPVP;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> btnEnter;
};
