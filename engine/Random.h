#pragma once
// The one shared random source of the game. PCG32, in-house, so draws are the
// same on every standard library and a seed reproduces a battle.
#include <cstdint>
#include <deque>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }

    void Seed(uint64_t seed);

    // Integer in [a, b); a when b <= a.
    int range_int(int a, int b);
    // Float in [a, b], both ends reachable.
    float range_float(float a, float b);
    uint32_t next32();

    // Tests may script the next draws; scripted values are used first.
    void queue_int(int v) { m_scriptedInts.push_back(v); }
    void queue_float(float v) { m_scriptedFloats.push_back(v); }
    void clear_script() { m_scriptedInts.clear(); m_scriptedFloats.clear(); }

private:
    uint64_t m_state = 0;
    uint64_t m_inc = 0;
    std::deque<int> m_scriptedInts;
    std::deque<float> m_scriptedFloats;
};

// The game stream: every draw that can change the game goes through it.
Random& rng();
// A second stream for draws that only change pictures (shake, placeholder colours).
Random& presentation_rng();

} // namespace engine
