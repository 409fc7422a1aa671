#pragma once
// DisplayBar: the HP bar over an actor, on the object of the "ingame/hpbar"
// template, with two children: the coloured bar (a sprite that grows to the
// right from its origin) and its background. The full bar is `size class`
// times the bar sprite's width; the bar's x scale follows hp / originHP.
//
// - InitBarInfo(originHP, size, halfX): a full bar for originHP; halfX is half
//   the full bar's width, so the owner can centre the bar on its bar point.
// - SetHP(hp): shows max(0, hp). With an originHP of 0 nothing changes on
//   screen. An hp above originHP draws past the background (not capped).
// - ResetBarColor(c): the bar sprite's colour; the background keeps its own.
#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Color.h"

namespace engine {
class ResourceRegistry;
}

class DisplayBar : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "ingame/hpbar";
    // Width of the bar sprite at scale 1, in the bar's parent units.
    static constexpr float BAR_SPRITE_WIDTH = 12.0f;

    // Registers the "ingame/hpbar" template: "hpbar" (DisplayBar) with the
    // children "bg" and "bar".
    static void RegisterTemplate(engine::ResourceRegistry& registry);

    // The bar and background objects (the template sets them).
    void SetParts(engine::GameObject* hpbar, engine::GameObject* bg);

    void InitBarInfo(float originHP, Defs::SIZE_HP_BAR sizeHpBar, float& halfX);
    void SetHP(float hp);
    void ResetBarColor(engine::Color cc);

    float GetCurrHP() const { return m_currHP; }
    float GetOriginHP() const { return m_originHP; }
    float GetCurrXScale() const { return m_currXScale; }
    float GetOriginXScale() const { return m_originXScale; }
    engine::GameObject* GetBarObject() const { return m_hpbar.get(); }
    engine::GameObject* GetBackground() const { return m_bg.get(); }

private:
    engine::Ref<engine::GameObject> m_hpbar;
    engine::Ref<engine::GameObject> m_bg;
    float m_originXScale = 1.0f;
    float m_originHP = 0.0f;
    float m_currXScale = 1.0f;
    float m_currHP = 0.0f;
};
