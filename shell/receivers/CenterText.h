#pragma once
// An icon and a number shown centred together: the two lie in a
// HorizontalLayout, and each Reset sizes them for the number, the icon at a
// fixed width and the text by its count of characters, both in 640-unit
// widths scaled to the screen at that moment.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

class CenterText : public engine::Component {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _tNum;
    int32_t _iconBaseWidth = 30;
    int32_t _textBaseWidth = 13;
    engine::Ref<engine::LayoutElement> _leIcon;
    engine::Ref<engine::LayoutElement> _leText;

    void Reset(int num);

protected:
    // Finds the layout elements of the icon and of the text (made when
    // missing, so a screen needs only to set the two).
    void awake() override;
};
