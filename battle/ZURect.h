#pragma once
// A rectangle of the battle plane: corner (x, y), then width and height
// toward +x and +y.
struct ZURect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const ZURect&) const = default;
};
