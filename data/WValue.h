#pragma once
// An attack amount as front and exponent in units of 1000:
// amount = m_atkF x 1000^m_atkJ (the same pair form as the data file's NumJisu).
#include <cstdint>

struct WValue {
    int32_t m_atkF = 0;
    int32_t m_atkJ = 0;

    constexpr WValue() = default;
    constexpr WValue(int32_t f, int32_t j) : m_atkF(f), m_atkJ(j) {}
    constexpr bool operator==(const WValue&) const = default;
};
