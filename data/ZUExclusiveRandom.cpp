/*
 * Keeps the remaining candidates in a vector: SetRange fills it, the exclusion methods thin it,
 * and GetExclusive picks an index with the shared generator. SetRange first drops whatever an
 * earlier round left.
 */
#include "data/ZUExclusiveRandom.h"

#include <algorithm>

#include "engine/Random.h"

void ZUExclusiveRandom::SetRange(int32_t start, int32_t end) {
    m_intList.clear();
    for (int64_t v = start; v < end; ++v)
        m_intList.push_back(static_cast<int32_t>(v));
}

void ZUExclusiveRandom::ExclusiveIntList(std::span<const int32_t> list) {
    for (int32_t value : list)
        ExclusiveInt(value);
}

void ZUExclusiveRandom::ExclusiveInt(int32_t value) {
    auto it = std::find(m_intList.begin(), m_intList.end(), value);
    if (it != m_intList.end())
        m_intList.erase(it);
}

int32_t ZUExclusiveRandom::GetExclusive(bool remove) {
    // Tested first because clamp needs a lower bound not above its upper one, and Count() - 1
    // would be -1 here.
    if (m_intList.empty())
        return -1;
    const int pos = engine::rng().range_int(0, Count());
    // A scripted draw in a test may lie outside the list.
    const size_t at = static_cast<size_t>(std::clamp(pos, 0, Count() - 1));
    // Copied before the erase, which moves later elements down.
    const int32_t value = m_intList[at];
    if (remove)
        m_intList.erase(m_intList.begin() + static_cast<std::ptrdiff_t>(at));
    return value;
}
