#pragma once
// ZUZOrderController: the depth (world z) of battle objects by drawing layer
// and world y. Within a layer depth grows by 0.01 per unit of y, so a lower
// object is nearer the viewer; layers are 100 apart. Smaller z is drawn in
// front (the camera sits at -500, the map at +500).
#include "data/Vector2.h"

class ZUZOrderController {
public:
    static constexpr float m_underZ = 100.0f;
    static constexpr float m_groundZ = 0.0f;
    static constexpr float m_wingZ = -100.0f;
    static constexpr float m_bulletZ = -200.0f;
    static constexpr float m_FXZ = -300.0f;
    static constexpr float m_GUIZ = -300.0f;

    static float GetZOrderForUnder(Vector2 pos) { return 0.01f * pos.y + m_underZ; }
    static float GetZOrderForGroundObject(Vector2 pos) { return 0.01f * pos.y + m_groundZ; }
    static float GetZOrderForWing(Vector2 pos) { return 0.01f * pos.y + m_wingZ; }
    static float GetZOrderForBullet(Vector2 pos) { return 0.01f * pos.y + m_bulletZ; }
    static float GetZOrderForFX(Vector2 pos) { return 0.01f * pos.y + m_FXZ; }
    static float GetZOrderForGUI(int priority) { return m_GUIZ - static_cast<float>(priority); }
};
