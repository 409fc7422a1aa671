#pragma once
// The low-battery toggle: a dark cover over the battle view while on. The
// cover starts transparent every time the screen is built.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"

class IngameLowBattery : public engine::Component {
public:
    static constexpr engine::Color COVER{0.17f, 0.11f, 0.035f, 1.0f};

    engine::Ref<engine::Image> _imgLowBattery;

protected:
    void start() override;

private:
    void Cover(bool on);
};
