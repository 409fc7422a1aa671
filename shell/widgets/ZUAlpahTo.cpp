/*
 * Stateless helpers: the object fade is handed to the tween engine, while the sprite calls set the
 * colour at once.
 */
#include "shell/widgets/ZUAlpahTo.h"

#include "engine/tween/Tweens.h"

void ZUAlpahTo::Ani_AlpahTo(engine::GameObject& obj, float alpha)
{
    engine::tween::alpha_to(obj, alpha, DURATION);
}

void ZUAlpahTo::SpriteRendererAlphaTo(engine::SpriteRenderer& render, float alpha)
{
    render.set_color(render.color().with_alpha(alpha));
}

void ZUAlpahTo::SpriteRendererClearTo(engine::SpriteRenderer& render, bool isClear)
{
    // Replaces the whole colour, so an earlier tint is lost, unlike in SpriteRendererAlphaTo.
    render.set_color(isClear ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : engine::Color::white());
}
