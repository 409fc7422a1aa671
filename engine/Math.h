#pragma once
// Small value types for positions and sizes. Plain floats: the game's numbers
// are single precision where it says so.
namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vec3&) const = default;
};

} // namespace engine
