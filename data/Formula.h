#pragma once
// The game's stateless calculations: unit statistics, integer percent effects,
// the game clock and new local ids, and the small 2D tests of the battle.
// Distance tests compare squared distances; nothing here takes a square root.
#include <cstdint>
#include <span>

#include "data/Defs.h"
#include "data/SpecMinion.h"
#include "data/Vector2.h"

namespace Formula {

// ---- Unit statistics --------------------------------------------------------
// From the level curve of the static data (ZUDataManager); declared here and
// defined in data/FormulaStats.cpp with the data manager: GetSpec,
// GetSpecOrigin, GetSpecRelicEffected, GetSpecEnemyRelicEffected,
// GetPortalSpec, GetPortalBossSpec, GetTowerlSpec, GetProperAtk.
// L = the level base value GetLevelBaseValue(reinforce, level) as a number;
// "x k / 1000" is a big-number multiplication by k and one unit shift down.
// An unknown minion index reads the data manager's clamped row.

// hp, atk, defPhysic, defMagic = L x HpBase, AtkBase, DefPhysicBase,
// DefMagicBase of the minion's row / 1000.
SpecMinion GetSpec(int32_t index, int32_t reinforce, int32_t level);
// The same computation as GetSpec.
SpecMinion GetSpecOrigin(int32_t index, int32_t reinforce, int32_t level);

// The three relic effect sums (percent) that apply to one minion: for each
// statistic the general effect + the melee or ranged effect + the species'
// effect. The relic controller (own side) and the enemy controller (the
// opponent's relics) add them up for the minion's species and ranged flag.
struct SpecEffects {
    int32_t hp = 0;
    int32_t atk = 0;
    int32_t def = 0; // both defences
};
// GetSpec raised by the effects: hp by effects.hp, atk by effects.atk, both
// defences by effects.def (ZUDouble::IncreaseEffect).
SpecMinion GetSpecRelicEffected(int32_t index, int32_t reinforce, int32_t level, const SpecEffects& effects);
SpecMinion GetSpecEnemyRelicEffected(int32_t index, int32_t reinforce, int32_t level, const SpecEffects& effects);

// Portals, boss portals and towers use L(0, level):
// portal hp L x 2000 / 1000, nothing else;
// boss hp x 5000, atk x 30, defences x 8 (each / 1000);
// tower hp x 1750, atk x 30, defences x 2 (each / 1000).
SpecMinion GetPortalSpec(int32_t level);
SpecMinion GetPortalBossSpec(int32_t level);
SpecMinion GetTowerlSpec(int32_t level);

// A spell's attack: L(0, level) x baseAtk / 1000.
ZUDouble GetProperAtk(int32_t baseAtk, int32_t level);

// ---- Integer percent effects ------------------------------------------------
// Effects are whole percents (30 means 30 %). The products are taken in wide
// integers, so no effect overflows; a result outside the 32-bit range is
// saturated to INT32_MIN / INT32_MAX, and any result that fits is exact.

// (10 x effect + 1000) x origin / 1000, truncated toward zero.
int32_t IncreaseEffect(int32_t origin, int32_t effect);

// Divides by (1 + effect / 100) in two truncating steps:
// origin x trunc(10^6 / (10 x effect + 1000)) / 1000. A non-zero origin never
// gives 0: a product within -999..999 gives 1. origin 0 or effect 0 gives
// origin. An effect of -100 or below has no meaningful divisor (0 or
// negative) and leaves origin unchanged.
int32_t DecreaseEffect(int32_t origin, int32_t effect);

// The reduction in per mille that screens show for a decrease effect:
// 1000 - 10^6 / (10 x effect + 1000) (100 shows 500, 10 shows 91). An effect
// of -100 or below shows 0, as DecreaseEffect changes nothing there.
int32_t ConvertDisplayDecreasePercent1000(int32_t effect);

// ---- Clock and local ids ----------------------------------------------------
// The game's current time in Unix UTC seconds, with fraction: the clock that
// ignores changes of the device clock, minus the server time offset diffUTC.
// (The form with the local user's own offset is declared with the local
// user, state/ZULocalUser.h.)
double GetUnixTimeStampUTC(double diffUTC);

// A new local item id: the same clock's whole seconds (no server offset) as an
// unsigned 32-bit number, x 100, plus a random 0..9999, all modulo 2^32.
// Callers draw again while the id is already in use.
uint32_t GetLocalID();

// ---- Geometry (single precision; angles in degrees) -------------------------
// |f1 - f2|.
float Diff(float f1, float f2);

// Full damage at distance 0, falling linearly to 0 at maxDist and beyond.
// A maxDist of 0 or less gives full damage at distance 0 or less, 0 beyond.
float GetBombTypeDamage(float dam, float dist, float maxDist);

// atan2(p.x - q.x, p.y - q.y) in degrees.
float GetYRotFromVec(Vector2 p, Vector2 q);

// The angle of v clockwise from the +y axis, in [0, 360).
float Vector2Angle(Vector2 v);

// The unit vector whose Vector2Angle is angle: (sin a, cos a).
Vector2 Angle2Vector(float angle);

// The rotation about z, in degrees, that turns +y toward end - start:
// -atan2(end.x - start.x, end.y - start.y).
float GetRotFromVectors(Vector2 start, Vector2 end);

// min(s1, s2) <= v <= max(s1, s2).
bool isBetween(float v, float s1, float s2);

// Squared distance of two points.
float LengthDoubleVector2(Vector2 a, Vector2 b);
float LengthDouble2(float ax, float ay, float bx, float by);

// Strictly inside: a point on the circle is outside.
bool ContainPoint_inCircle(Vector2 centre, float radius, Vector2 p);
// Touching circles do not overlap.
bool OverlapCircle_inCircle(Vector2 c1, float r1, Vector2 c2, float r2);
// Overlap against an ellipse half as tall as it is wide: dx^2 + 4 dy^2 < (r1 + r2)^2.
bool OverlapOval_inCircle(Vector2 c1, float r1, Vector2 c2, float r2);

// Point in the closed polygon of the corners (the last joins the first), by
// counting edges below the point; a point on a vertical edge is inside. An
// empty list contains nothing.
bool ContainPoint_inPoligon(std::span<const Vector2> corners, Vector2 p);

// True when segments a1-a2 and b1-b2 cross (ends included); parallel segments
// never cross, even when they overlap.
bool IsCross(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);

// GetPosFrontTarget needs the battle actors and is written with them.

// The attacker's position mirrored through one's own: 2 x my - att.
Vector2 GetOppositePosOfAttacker(Vector2 my, Vector2 att);

// One rough step from p toward t: the step speed x dt is split between x and
// y by the shares of the squared differences, each clamped so as not to pass
// the target coordinate. Not a straight path; the step is at most speed x dt.
Vector2 GetRoughPos_withSpeed(Vector2 p, Vector2 t, float speed, float dt);

} // namespace Formula
