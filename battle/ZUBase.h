#pragma once
// ZUBase: every object that takes part in a battle (actors and weapons).
// It gives the object its kind index and id, its side, alive and cloaked
// flags, its 2D position with the previous one, and a core circle that
// weapons aim at.
//
// Lives: an object is reused from pools, so each revival starts a new life
// (BeginLife, called by the reset of the derived class). References kept
// across frames hold the life they were taken in (ZULifeRef), and read as
// gone once the object has begun another life, even on the other side.
//
// Per-frame step (update): the previous position takes the current one, then
// the current one takes the scene object's world x and y. Derived classes
// that override it call ZUBase::update() first or keep the positions
// themselves.
//
// Position setters move the scene object as well: the previous position
// takes the current one and z comes from the named layer of
// ZUZOrderController (SetPos keeps z).
#include <cstdint>

#include "battle/ZUCoreST.h"
#include "data/Defs.h"
#include "data/Vector2.h"
#include "engine/Component.h"

class ZUBase : public engine::Component {
public:
    static constexpr float DEFAULT_RADIUS_CORE = 10.0f;
    static constexpr float DEFAULT_RADIUS_SELF = 25.0f;

    ~ZUBase() override = default;

    virtual bool IsAlive() const { return m_isAlive; }
    virtual Vector2 GetPos() const { return m_pos; }
    virtual Vector2 GetLocalPos_Core() const { return m_posCore; }

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    uint32_t GetID() const { return m_id; }
    void SetAlive(bool alive) { m_isAlive = alive; }
    void SetCloaking(bool cloaking) { m_isCloaking = cloaking; }
    bool isCloaking() const { return m_isCloaking; }
    float GetRadius_core() const { return m_radiusCore; }
    float GetRadius_self() const { return m_radiusSelf; }
    Defs::ZUALLY_TYPE GetAllyIndex() const { return m_allyIndex; }
    void SetAllyIndex(Defs::ZUALLY_TYPE side) { m_allyIndex = side; }

    // Alive and not cloaked.
    bool isDetectable() const { return m_isAlive && !m_isCloaking; }
    bool IsAlliance() const { return m_allyIndex == Defs::ZUALLY_TYPE::ALLIANCE; }
    // ENEMY for ALLIANCE, ALLIANCE for ENEMY, NEUTRAL otherwise.
    Defs::ZUALLY_TYPE GetOppositeAllyIndex() const;

    Vector2 GetPos_Core() const { return m_pos + m_posCore; }
    ZUCoreST GetCoreSt() const { return {GetPos_Core(), m_radiusCore}; }
    // The last move, reversed: previous minus current position.
    Vector2 GetOffsetVetor2() const { return m_prePos - m_pos; }
    Vector2 GetPrePos() const { return m_prePos; }

    void SetPos(Vector2 pt);
    void SetUnderPos(Vector2 pt);
    void SetGroundPos(Vector2 pt);
    void SetWingPos(Vector2 pt);
    void SetBulletPos(Vector2 pt);
    void SetFXPos(Vector2 pt);

    // Rotates the scene object so that it points from `from` to `to`.
    void HeadFromTo(Vector2 from, Vector2 to);
    // Stretches a sprite `originLength` long along y to span the two points;
    // false and no change when originLength is 0.
    bool LinkFromTo(float originLength, Vector2 from, Vector2 to);

    // The current life; 0 before the first.
    uint32_t GetLifeSerial() const { return m_lifeSerial; }
    // Starts a new life: references taken before read as gone from now on.
    void BeginLife() { ++m_lifeSerial; }

protected:
    void update() override;
    // Sets the position and the scene object's world position at depth z.
    void PlaceAt(Vector2 pt, float z);

    int m_index = 0;
    uint32_t m_id = 0;
    bool m_isAlive = false;
    bool m_isCloaking = false;
    Defs::ZUALLY_TYPE m_allyIndex = Defs::ZUALLY_TYPE::ERROR;
    float m_radiusCore = DEFAULT_RADIUS_CORE;
    Vector2 m_posCore;
    float m_radiusSelf = DEFAULT_RADIUS_SELF;
    Vector2 m_pos;
    Vector2 m_prePos;

private:
    uint32_t m_lifeSerial = 0;
};
