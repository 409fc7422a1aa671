#pragma once
// Alpha helpers for screens: a 0.1 s alpha tween of an object (every colour
// below it), and immediate alpha or clear/white for a sprite.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/SpriteRenderer.h"

class ZUAlpahTo : public engine::Component {
public:
    static constexpr float DURATION = 0.1f;

    static void Ani_AlpahTo(engine::GameObject& obj, float alpha);
    static void SpriteRendererAlphaTo(engine::SpriteRenderer& render, float alpha);
    static void SpriteRendererClearTo(engine::SpriteRenderer& render, bool isClear);
};
