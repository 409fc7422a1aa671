#pragma once
// ZUArcShot: what an arrow and a cannon shot share. Both fly a ballistic arc
// of height m_baseHeight under m_gravity from the launch point to a landing
// point, led ahead of a moving target, turning with their path (or spinning
// at m_torque when rolling), and start each launch with their original
// sprite, their sound and full opacity.
#include <string>

#include "engine/Handle.h"
#include "weapons/ZUWeapon.h"

namespace engine {
class SpriteRenderer;
class AudioSource;
}

class ZUArcShot : public ZUWeapon {
public:
    static constexpr float BASE_HEIGHT = 60.0f;
    static constexpr float TORQUE = 800.0f;
    static constexpr float GRAVITY = 2000.0f;
    // The horizontal speed carries the shot a little beyond its landing point.
    static constexpr float LEAD_BEYOND = 1.025f;

    // Template fields.
    void SetRolling(bool rolling) { m_isRolling = rolling; }
    void SetDecalGround(std::string sprite) { m_decalGround = std::move(sprite); }

    float GetUpPower() const { return m_upPower; }
    float GetOffsetX() const { return m_offsetX; }
    float GetGroundY() const { return m_groundY; }
    Vector2 GetSupposeEndPos() const { return m_supposeEndPos; }

protected:
    // Keeps the renderer, its original sprite and the sound.
    void awake() override;
    // Where `target`, going on in its direction at its speed, stands when a
    // shot from posStart aimed at `aim` comes down.
    Vector2 LeadPoint(const ZUBaseActor& target, Vector2 aim, Vector2 posStart) const;
    // Starts the flight from posStart to `end`; the shot lands at groundY.
    void Fly(Vector2 posStart, Vector2 end, float groundY);
    // One frame of flight under gravity; returns where the shot was before it.
    Vector2 StepFlight(float dt);

    engine::Ref<engine::SpriteRenderer> m_renderer;
    engine::Ref<engine::AudioSource> m_audioSource;
    std::string m_decalGround;
    std::string m_originSprite;
    bool m_isRolling = false;
    float m_baseHeight = BASE_HEIGHT;
    float m_torque = TORQUE;
    float m_gravity = GRAVITY;
    float m_upPower = 0.0f;
    float m_offsetX = 0.0f;
    bool m_isDownMoving = false;
    float m_groundY = 0.0f;
    Vector2 m_supposeEndPos;
};
