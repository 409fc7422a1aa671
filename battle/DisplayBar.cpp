/*
 * Builds the hit-point bar's template and scales its coloured sprite with the actor's health. The
 * template creates the two child objects and hands them to SetParts; InitBarInfo then fixes the
 * full size, and SetHP shrinks or grows the bar against it. Missing parts are skipped.
 */
#include "battle/DisplayBar.h"

#include <algorithm>

#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/anim/SpriteRenderer.h"

namespace {
constexpr float kBarHeight = 4.0f;
}

void DisplayBar::RegisterTemplate(engine::ResourceRegistry& registry)
{
    registry.add(TEMPLATE_PATH, [](engine::GameObject* parent) {
        auto& root = engine::create_object("hpbar", parent);
        auto& bg = engine::create_object("bg", &root);
        auto& bgSprite = bg.add_component<engine::SpriteRenderer>();
        bgSprite.set_sprite("ingame/hpbar_bg");
        bgSprite.set_size({BAR_SPRITE_WIDTH, kBarHeight});
        bgSprite.set_color({0.1f, 0.1f, 0.1f, 1.0f});
        auto& bar = engine::create_object("bar", &root);
        // A hair in front of the background.
        bar.set_local_position({0.0f, 0.0f, -0.001f});
        auto& barSprite = bar.add_component<engine::SpriteRenderer>();
        barSprite.set_sprite("ingame/hpbar");
        barSprite.set_size({BAR_SPRITE_WIDTH, kBarHeight});
        root.add_component<DisplayBar>().SetParts(&bar, &bg);
        return &root;
    });
}

void DisplayBar::SetParts(engine::GameObject* hpbar, engine::GameObject* bg)
{
    m_hpbar = hpbar;
    m_bg = bg;
}

void DisplayBar::InitBarInfo(float originHP, Defs::SIZE_HP_BAR sizeHpBar, float& halfX)
{
    m_originXScale = m_currXScale = static_cast<float>(sizeHpBar);
    m_originHP = m_currHP = originHP;
    // Needs m_originHP and m_originXScale set above, since SetHP scales by both.
    SetHP(originHP);
    if (auto* bg = m_bg.get())
        bg->set_local_scale({m_originXScale, 1.0f, 1.0f});
    // Used when the bar or its sprite is missing. A width of 12 at scale 2 gives halfX = 12.
    float width = BAR_SPRITE_WIDTH;
    if (auto* bar = m_hpbar.get())
        if (auto* sprite = bar->get<engine::SpriteRenderer>())
            width = sprite->size().x;
    halfX = width * m_originXScale * 0.5f;
}

void DisplayBar::SetHP(float hp)
{
    // Stored before the early return, so GetCurrHP is right even when originHP is 0 and the
    // division is skipped.
    m_currHP = std::max(0.0f, hp);
    if (m_originHP == 0.0f)
        return;
    // For 30 of 120 hit points at full scale 2 the bar's scale is 0.5.
    m_currXScale = m_currHP / m_originHP * m_originXScale;
    if (auto* bar = m_hpbar.get())
        bar->set_local_scale({m_currXScale, 1.0f, 1.0f});
}

void DisplayBar::ResetBarColor(engine::Color cc)
{
    if (auto* bar = m_hpbar.get())
        if (auto* sprite = bar->get<engine::SpriteRenderer>())
            sprite->set_color(cc);
}
