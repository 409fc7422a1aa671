#pragma once
// A point or vector of the battle plane, in single precision as the battle
// computes. Only the few operations the game formulas need.

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator*(float k, Vector2 v) { return v * k; }
