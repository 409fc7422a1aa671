#pragma once
// Sizes its text for the screen at start: screen width / 640 x the base
// size, truncated, best fit off.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class FontResizer : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    int32_t _baseFontSize = 22;

    static int32_t FontSizeFor(int screenWidth, int32_t baseFontSize);

protected:
    void start() override;
};
