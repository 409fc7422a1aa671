/*
 * Computes percent effects, local ids and small 2D tests as free functions that hold no state of
 * their own; the time and the ids read the engine's clock, and the ids also draw from its random
 * source. The percent functions turn an effect into a per-mille factor with EffectFactor,
 * calculate in wide integers, and narrow the computed result with Saturate. The circle tests
 * compare squared distances, so the radius sum is squared too.
 */
#include "data/Formula.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace Formula {

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float DEG_TO_RAD = 0.017453292f;

// The bounds are 128-bit as well, because std::clamp needs one type for its three arguments.
int32_t Saturate(__int128 v) {
    constexpr __int128 lo = std::numeric_limits<int32_t>::min();
    constexpr __int128 hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}

// 10 x effect + 1000, the per-mille factor of an effect, without overflow.
int64_t EffectFactor(int32_t effect) { return 10 * static_cast<int64_t>(effect) + 1000; }

} // namespace

// Origin 150 with effect 30 gives 1300 x 150 = 195000, then 195. An effect below -100 makes the
// factor negative, so the result changes sign.
int32_t IncreaseEffect(int32_t origin, int32_t effect) {
    // The factor reaches 2 x 10^10 and the origin 2^31: beyond 64 bits.
    const __int128 product = static_cast<__int128>(EffectFactor(effect)) * origin;
    return Saturate(product / 1000);
}

int32_t DecreaseEffect(int32_t origin, int32_t effect) {
    if (origin == 0 || effect == 0)
        return origin;
    const int64_t divisor = EffectFactor(effect);
    if (divisor <= 0) {
        spdlog::warn("DecreaseEffect: effect {} has no divisor; value kept", effect);
        return origin;
    }
    // This early truncation shapes the result: origin 10000 with effect 30 gives f = 769 and then
    // 7690, where a single division at the end would give 7692.
    const int64_t f = 1000000 / divisor;
    const int64_t r = static_cast<int64_t>(origin) * f;  // |f| <= 10^5: fits in 64 bits
    // An effect above 99900 makes f zero, so it ends here with 1 whatever the origin.
    if (r >= -999 && r <= 999)
        return 1;
    return Saturate(r / 1000);
}

int32_t ConvertDisplayDecreasePercent1000(int32_t effect) {
    const int64_t divisor = EffectFactor(effect);
    if (divisor <= 0)
        return 0;
    // Uses the same truncated quotient as DecreaseEffect: effect 30 shows 1000 - 769 = 231, and
    // -50 shows -1000.
    return Saturate(1000 - 1000000 / divisor);
}

double GetUnixTimeStampUTC(double diffUTC) { return engine::clock().steady_utc_now() - diffUTC; }

uint32_t GetLocalID() {
    const double now = engine::clock().steady_utc_now();
    // Through 64 bits so times past 2106 wrap instead of being undefined.
    const uint32_t secs = now > 0.0 ? static_cast<uint32_t>(static_cast<uint64_t>(now)) : 0u;
    // The draw can exceed 99, so ids of nearby seconds overlap: second 5 with draw 100 and second
    // 6 with draw 0 both give 600.
    const uint32_t draw = static_cast<uint32_t>(engine::rng().range_int(0, 10000));
    return secs * 100u + draw;
}

float Diff(float f1, float f2) { return std::fabs(f1 - f2); }

float GetBombTypeDamage(float dam, float dist, float maxDist) {
    // Keeps a zero range out of the division below.
    if (maxDist <= 0.0f)
        return dist <= 0.0f ? dam : 0.0f;
    return dam - dam * (dist > maxDist ? 1.0f : dist / maxDist);
}

float GetYRotFromVec(Vector2 p, Vector2 q) { return std::atan2(p.x - q.x, p.y - q.y) * RAD_TO_DEG; }

float Vector2Angle(Vector2 v) {
    // With x passed first, atan2 measures from +y: (1, 0) gives 90, and (-1, 0) gives -90, which
    // wraps to 270.
    float angle = std::atan2(v.x, v.y) * RAD_TO_DEG;
    if (angle < 0.0f)
        angle += 360.0f;
    return angle;
}

Vector2 Angle2Vector(float angle) {
    // A shift of 270 degrees turns the cosine into sin(angle) and the negated sine into
    // cos(angle).
    const float b = (angle + 270.0f) * DEG_TO_RAD;
    return {std::cos(b), -std::sin(b)};
}

float GetRotFromVectors(Vector2 start, Vector2 end) {
    return -std::atan2(end.x - start.x, end.y - start.y) * RAD_TO_DEG;
}

bool isBetween(float v, float s1, float s2) { return std::min(s1, s2) <= v && v <= std::max(s1, s2); }

float LengthDoubleVector2(Vector2 a, Vector2 b) { return LengthDouble2(a.x, a.y, b.x, b.y); }

float LengthDouble2(float ax, float ay, float bx, float by) {
    const float dx = ax - bx;
    const float dy = ay - by;
    return dx * dx + dy * dy;
}

bool ContainPoint_inCircle(Vector2 centre, float radius, Vector2 p) {
    return LengthDoubleVector2(centre, p) < radius * radius;
}

bool OverlapCircle_inCircle(Vector2 c1, float r1, Vector2 c2, float r2) {
    const float r = r1 + r2;
    return LengthDoubleVector2(c1, c2) < r * r;
}

bool OverlapOval_inCircle(Vector2 c1, float r1, Vector2 c2, float r2) {
    const float dx = c1.x - c2.x;
    const float dy = c1.y - c2.y;
    const float r = r1 + r2;
    // The weight of 4 halves the vertical reach: with r = 4, centres overlap below 4 apart
    // sideways but only below 2 apart vertically.
    return dx * dx + 4.0f * dy * dy < r * r;
}

bool ContainPoint_inPoligon(std::span<const Vector2> corners, Vector2 p) {
    int count = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 c1 = corners[i];
        const Vector2 c2 = corners[(i + 1) % corners.size()];
        // A vertical edge has no slope, so it must be settled before the division.
        if (c1.x == c2.x) {
            if (c1.x == p.x && isBetween(p.y, c1.y, c2.y))
                return true;
            continue;
        }
        // Edges count over the half-open x range, so a corner shared by two
        // edges is counted once.
        if (p.x < std::min(c1.x, c2.x) || p.x >= std::max(c1.x, c2.x))
            continue;
        const float slope = (c2.y - c1.y) / (c2.x - c1.x);
        const float y0 = p.x * slope + (c1.y - c1.x * slope);
        // In the square (0,0), (2,0), (2,2), (0,2), point (1,1) has one edge below it and is
        // inside; (1,3) has two and is outside.
        if (y0 <= p.y && isBetween(y0, c1.y, c2.y))
            ++count;
    }
    return count % 2 == 1;
}

bool IsCross(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    // Quick rejection by the bounding boxes.
    if (std::max(a1.x, a2.x) < std::min(b1.x, b2.x) || std::min(a1.x, a2.x) > std::max(b1.x, b2.x))
        return false;
    if (std::max(a1.y, a2.y) < std::min(b1.y, b2.y) || std::min(a1.y, a2.y) > std::max(b1.y, b2.y))
        return false;

    const float rx = a2.x - a1.x, ry = a2.y - a1.y;
    const float sx = b2.x - b1.x, sy = b2.y - b1.y;
    const float d = rx * sy - ry * sx;
    // A segment of zero length also ends here, before the divisions by d.
    if (d == 0.0f)
        return false;
    const float wx = a1.x - b1.x, wy = a1.y - b1.y;
    const float t = (wy * sx - wx * sy) / d;  // position of the crossing on a
    const float u = (wy * rx - wx * ry) / d;  // and on b
    return t >= 0.0f && t <= 1.0f && u >= 0.0f && u <= 1.0f;
}

Vector2 GetOppositePosOfAttacker(Vector2 my, Vector2 att) { return 2.0f * my - att; }

namespace {
// Moves `from` by `step` toward `to`, never past it.
float StepToward(float from, float to, float step) {
    return to >= from ? std::min(from + step, to) : std::max(from - step, to);
}
} // namespace

Vector2 GetRoughPos_withSpeed(Vector2 p, Vector2 t, float speed, float dt) {
    const float dx2 = (t.x - p.x) * (t.x - p.x);
    const float dy2 = (t.y - p.y) * (t.y - p.y);
    // At the target already, sum would be 0 and the shares 0 / 0.
    if (dx2 == 0.0f && dy2 == 0.0f)
        return p;
    const float s = speed * dt;
    const float sum = dx2 + dy2;
    // From (0,0) to (3,4) with s = 2.5, the shares 9/25 and 16/25 give (0.9, 1.6).
    return {StepToward(p.x, t.x, s * dx2 / sum), StepToward(p.y, t.y, s * dy2 / sum)};
}

} // namespace Formula
