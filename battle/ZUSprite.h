#pragma once
// ZUSprite: faces its scene object left or right by the sign of the local x
// scale (negative faces left), keeping y and z.
#include "engine/Component.h"

class ZUSprite : public engine::Component {
public:
    void SetLeft();
    void SetRight();
    bool IsRight() const;
};
