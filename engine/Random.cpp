/*
 * Each unscripted draw comes from next32(), which steps a 64-bit state and scrambles the previous
 * state into 32 bits; the range functions scale that result, and a scripted value leaves the state
 * untouched.
 */
#include "engine/Random.h"

namespace engine {

void Random::Seed(uint64_t seed)
{
    m_state = 0;
    // The increment must be odd for the generator to reach its full period.
    m_inc = (seed << 1u) | 1u;
    next32();
    m_state += seed;
    next32();
}

uint32_t Random::next32()
{
    uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_inc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the shift below 32 when `rot` is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range_int(int a, int b)
{
    if (!m_scriptedInts.empty()) {
        int v = m_scriptedInts.front();
        m_scriptedInts.pop_front();
        return v;
    }
    if (b <= a)
        return a;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Scales by multiply and shift: for [0, 10) a draw of 0x80000000 gives 5.
    return static_cast<int>(a + static_cast<int64_t>((static_cast<uint64_t>(next32()) * span) >> 32));
}

float Random::range_float(float a, float b)
{
    if (!m_scriptedFloats.empty()) {
        float v = m_scriptedFloats.front();
        m_scriptedFloats.pop_front();
        return v;
    }
    // 24 bits fit a float exactly, and the largest, 16777215, yields `b`.
    return a + (b - a) * static_cast<float>(next32() >> 8) / 16777215.0f;
}

Random& rng()
{
    static Random game;
    return game;
}

Random& presentation_rng()
{
    static Random pictures(0x2545f4914f6cdd1dULL);
    return pictures;
}

} // namespace engine
