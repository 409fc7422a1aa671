/*
 * Keeps a battle object's 2D position and its scene object in step. Movement made in the scene is
 * read back by update(), while the position setters push a new point out through PlaceAt and
 * differ only in the depth they choose.
 */
#include "battle/ZUBase.h"

#include <cmath>

#include "battle/ZUZOrderController.h"
#include "data/Formula.h"
#include "engine/GameObject.h"

Defs::ZUALLY_TYPE ZUBase::GetOppositeAllyIndex() const
{
    switch (m_allyIndex) {
    case Defs::ZUALLY_TYPE::ALLIANCE:
        return Defs::ZUALLY_TYPE::ENEMY;
    case Defs::ZUALLY_TYPE::ENEMY:
        return Defs::ZUALLY_TYPE::ALLIANCE;
    default:
        return Defs::ZUALLY_TYPE::NEUTRAL;
    }
}

void ZUBase::update()
{
    // The old position must be saved before m_pos is overwritten, or GetOffsetVetor2 would read as
    // zero.
    m_prePos = m_pos;
    engine::Vec3 w = game_object().world_position();
    m_pos = {w.x, w.y};
}

void ZUBase::PlaceAt(Vector2 pt, float z)
{
    m_prePos = m_pos;
    m_pos = pt;
    game_object().set_world_position({pt.x, pt.y, z});
}

void ZUBase::SetPos(Vector2 pt) { PlaceAt(pt, game_object().world_position().z); }
void ZUBase::SetUnderPos(Vector2 pt) { PlaceAt(pt, ZUZOrderController::GetZOrderForUnder(pt)); }
void ZUBase::SetGroundPos(Vector2 pt) { PlaceAt(pt, ZUZOrderController::GetZOrderForGroundObject(pt)); }
void ZUBase::SetWingPos(Vector2 pt) { PlaceAt(pt, ZUZOrderController::GetZOrderForWing(pt)); }
void ZUBase::SetBulletPos(Vector2 pt) { PlaceAt(pt, ZUZOrderController::GetZOrderForBullet(pt)); }
void ZUBase::SetFXPos(Vector2 pt) { PlaceAt(pt, ZUZOrderController::GetZOrderForFX(pt)); }

void ZUBase::HeadFromTo(Vector2 from, Vector2 to)
{
    game_object().set_world_rotation(Formula::GetRotFromVectors(from, to));
}

bool ZUBase::LinkFromTo(float originLength, Vector2 from, Vector2 to)
{
    if (originLength == 0.0f)
        return false;
    // The helper returns a squared distance, hence the root. From (0,0) to (30,40) it gives 2500,
    // so dist is 50, and an originLength of 25 yields a y scale of 2.
    float dist = std::sqrt(Formula::LengthDoubleVector2(from, to));
    game_object().set_local_scale({1.0f, dist / originLength, 1.0f});
    return true;
}
